/*
 * Checks the widgets' part of the style sheet, down to single pixels of the pictures it names.
 * Each test declares WidgetsSheet into an empty StyleSheet at one density, reads sizes and names
 * from it, and compares them with fixed values or with the pictures. pictureOf() turns a selector
 * and a style into an image, and alphaAt() tells whether a point of it is clear or filled. In this
 * way the tests see whether shapes join, bands line up and states differ, which the declarations
 * alone do not show.
 */
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/EmbeddedPictures.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "styles/sheet/WidgetsSheet.h"
#include "support/ui/SheetDeclarations.h"

namespace tivora::styles {
namespace {

using testing::ui::Declared;

const std::vector<Declared>& declared()
{
    // Each row gives a selector, the styles that must be set, and the styles that must name a
    // picture. The alert and error counters list only slices and pictures, while padding, font
    // size and colour are expected on the normal counter.
    static const std::vector<Declared> all = {
        {".counterNormal",
         {"padding", "paddingTop", "slices", "halfSlices", "fontSize", "color"},
         {"background", "selectedBackground", "halfBackground", "halfSelectedBackground"}},
        {".counterAlert",
         {"slices", "halfSlices"},
         {"background", "selectedBackground", "halfBackground", "halfSelectedBackground"}},
        {".counterError",
         {"slices", "halfSlices"},
         {"background", "selectedBackground", "halfBackground", "halfSelectedBackground"}},
        {".duePill", {"slices", "paddingLeft", "paddingRight", "color"}, {"background"}},
        {"DueCheckBox", {"minWidth", "minHeight"}, {"icon"}},
        {"DueCheckBox:due", {}, {"icon"}},
        {"DueCheckBox:selected", {}, {"icon"}},
        {".switcher", {"minWidth", "minHeight"}, {"background", "thumb"}},
        {".switcher:selected", {}, {"background"}},
        {".switcher:downSelected", {}, {"background"}},
        {".progressIndicator", {}, {"icon"}},
        {"PickerRenderer", {"minHeight", "paddingLeft", "paddingRight", "gap"}, {"icon"}},
        {".picker", {"rowHeight", "skinClass"}, {}},
        {"FlowList", {"skinClass"}, {}},
        {"PopupContainer",
         {"slices", "marginTop", "marginLeft", "marginRight", "marginBottom", "paddingTop", "paddingBottom"},
         {"background", "pointerTop"}},
        {".slidePopup", {"minHeight", "titleStyle", "messageStyle", "closeButtonStyle", "gap"}, {"background", "icon"}},
        {".slidePopupClose", {}, {"icon"}},
        {".wheelScroller", {"interactionMode", "verticalScrollPolicy", "horizontalScrollPolicy"}, {}},
        {".dayStripScroller", {"interactionMode", "verticalScrollPolicy", "horizontalScrollPolicy"}, {}},
        {"Wheel", {"selectionHeight", "paddingLeft", "paddingRight", "fontSize", "color"}, {}},
        {"WheelPicker", {"scrollerStyle", "minHeight", "slices", "gap"}, {"background", "divider"}},
        {"TimePicker", {"buttonStyle", "paddingTop", "paddingBottom"}, {}},
        {".timePickerButton", {"slices", "minWidth", "minHeight", "color"}, {"background"}},
        {".timePickerButton:down", {}, {"background"}},
        {"HorizontalInfinityList", {"rowWidth", "minHeight", "slices"}, {"background"}},
    };
    return all;
}

class WidgetsSheetTest : public ::testing::TestWithParam<int>
{};

// Every selector sets its values and names pictures the image set holds at the density.
TEST_P(WidgetsSheetTest, DeclarationsResolve)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    WidgetsSheet::declare(writer);
    testing::ui::expectDeclared(sheet, declared());
}

// The sizes the widgets' rules fix: the picker rows and the strip by density, the panel's
// frame cut as its picture is.
TEST_P(WidgetsSheetTest, SizesByDensity)
{
    const int density = GetParam();
    // Divided as a double, since 240 / 160 in whole numbers would be 1. The scales are 1, 1.5 and
    // 2, which a double holds exactly, so the sizes below can be compared with EXPECT_EQ.
    const double scale = density / 160.0;
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, density);
    WidgetsSheet::declare(writer);
    // With these scales a picker row is 50, 75 or 100 high, and the strip's cells further down are
    // 80, 120 or 160 wide.
    EXPECT_EQ(sheet.find(".picker")->getStyle("rowHeight").number(), 50 * scale);
    EXPECT_EQ(sheet.find(".slidePopup")->getStyle("minHeight").number(), 40 * scale);
    EXPECT_EQ(sheet.find("Wheel")->getStyle("selectionHeight").number(), 40 * scale);
    EXPECT_EQ(sheet.find("HorizontalInfinityList")->getStyle("rowWidth").number(), 80 * scale);
    EXPECT_EQ(sheet.find(".wheelScroller")->getStyle("interactionMode").text(), "touch");
    EXPECT_EQ(sheet.find(".wheelScroller")->getStyle("verticalScrollPolicy").text(), "auto");
    EXPECT_EQ(sheet.find(".wheelScroller")->getStyle("horizontalScrollPolicy").text(), "off");
    EXPECT_EQ(sheet.find(".dayStripScroller")->getStyle("interactionMode").text(), "touch");
    // The strip scrolls sideways and the wheels upright, so the two policies are set the other way
    // round from those of wheelScroller above.
    EXPECT_EQ(sheet.find(".dayStripScroller")->getStyle("horizontalScrollPolicy").text(), "on");
    EXPECT_EQ(sheet.find(".dayStripScroller")->getStyle("verticalScrollPolicy").text(), "off");
    // The picker holds the scroller's style by bare name, without the dot that the selector has.
    EXPECT_EQ(sheet.find("WheelPicker")->getStyle("scrollerStyle").text(), "wheelScroller");
    const auto slices = sheet.find("PopupContainer")->getStyle("slices").array();
    // Checked before the entries are read, because indexing a shorter list would run past its end.
    ASSERT_EQ(slices.size(), 4u);
    // The first two cuts are 10 and 30 at density 160, 15 and 45 at 240, 20 and 60 at 320. The
    // other two are not compared here.
    EXPECT_EQ(slices[0].number(), 10 * scale);
    EXPECT_EQ(slices[1].number(), 30 * scale);
}

// Gives the image behind a style, or a null image if the style holds no class reference or the
// class does not make a Bitmap with data. Callers test isNull() to report that. The selector
// itself must be declared, since the result of find is used directly. The image is returned by
// value and so outlives the bitmap made here.
QImage pictureOf(const platform::ui::StyleSheet& sheet, const std::string& selector, const std::string& style)
{
    const platform::ui::ClassReference* reference = sheet.find(selector)->getStyle(style).classReference();
    if (!reference)
        return {};
    std::unique_ptr<platform::ui::Bitmap> made = reference->createAs<platform::ui::Bitmap>();
    return made && made->bitmapData() ? made->bitmapData()->image() : QImage();
}

// From 0 for a clear pixel to 255 for a filled one. The point must lie inside the picture, so the
// last column is width() - 1.
int alphaAt(const QImage& picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y));
}

// The wheels' face is exactly the picker's height, its band the wheels' band in the
// middle, and the dividers run the picker's full height.
TEST_P(WidgetsSheetTest, WheelFaceMatchesThePicker)
{
    const double scale = GetParam() / 160.0;
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    WidgetsSheet::declare(writer);
    const double height = sheet.find("WheelPicker")->getStyle("minHeight").number();
    const QImage face = pictureOf(sheet, "WheelPicker", "background");
    const QImage divider = pictureOf(sheet, "WheelPicker", "divider");
    // Both pictures must be there before any pixel is read from them.
    ASSERT_FALSE(face.isNull());
    ASSERT_FALSE(divider.isNull());
    EXPECT_EQ(face.height(), height);
    EXPECT_EQ(divider.height(), height);
    const int middle = face.width() / 2;
    // The band is 40 high at density 160 and centred, so half of what remains lies above it. Were
    // the picker 200 high at that density, the band would start at (200 - 40) / 2 = 80.
    const int bandTop = static_cast<int>((height - 40 * scale) / 2);
    // One point a little inside the band and one 2 pixels above it must differ in colour, which
    // places the band's upper edge between them. The points keep some distance from the calculated
    // edge, so a line drawn right there does not decide the result.
    EXPECT_NE(face.pixel(middle, static_cast<int>(bandTop + 4 * scale)), face.pixel(middle, bandTop - 2));
    // The centre has the same colour as the point near the band's top, so the band is found where
    // the sheet's selectionHeight puts it.
    EXPECT_EQ(face.pixel(middle, static_cast<int>(height / 2)),
              face.pixel(middle, static_cast<int>(bandTop + 4 * scale)));
}

// The badges a two-number counter is made of: the normal half rounded on the left, the
// alert and error halves, which stand to its right, rounded on the right and cut so
// that the round cap ends the badge; an error count on the selection's blue band is
// not blue.
TEST_P(WidgetsSheetTest, CounterHalvesCloseThePair)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    WidgetsSheet::declare(writer);
    const QImage normal = pictureOf(sheet, ".counterNormal", "halfBackground");
    ASSERT_FALSE(normal.isNull());
    // A rounded corner leaves the outermost pixel clear, and a square one fills it. The normal
    // half must therefore be clear at its top left and filled at its top right, where the other
    // half joins on.
    EXPECT_EQ(alphaAt(normal, 0, 0), 0);
    EXPECT_EQ(alphaAt(normal, normal.width() - 1, 0), 255);
    for (const char* selector : {".counterAlert", ".counterError"}) {
        for (const char* style : {"halfBackground", "halfSelectedBackground"}) {
            const QImage half = pictureOf(sheet, selector, style);
            ASSERT_FALSE(half.isNull()) << selector << " " << style;
            // Both halves have to be the same size, or the pair would show a step where they meet.
            EXPECT_EQ(half.size(), normal.size()) << selector << " " << style;
            // The corners are the mirror image of the normal half: filled on the left, at the
            // joint, and clear on the right, at the round cap.
            EXPECT_EQ(alphaAt(half, 0, 0), 255) << selector << " " << style;
            EXPECT_EQ(alphaAt(half, half.width() - 1, 0), 0) << selector << " " << style;
        }
        const auto slices = sheet.find(selector)->getStyle("halfSlices").array();
        ASSERT_EQ(slices.size(), 3u) << selector;
        // The three columns together must span the whole picture. If they added up to less, the
        // cut would stop before the last columns, and the round cap would be missing from the
        // badge.
        EXPECT_EQ(slices[0].number() + slices[1].number() + slices[2].number(), normal.width()) << selector;
    }
    // Opaque blue, with the alpha in the top byte as QRgb keeps it. pixel() returns the same
    // layout, so the comparison takes in alpha as well as colour.
    const QRgb band = 0xFF2B6CB0;
    for (const char* style : {"selectedBackground", "halfSelectedBackground"}) {
        const QImage selected = pictureOf(sheet, ".counterError", style);
        // The middle of the picture is sampled, away from the rounded ends, where the pixels may
        // be clear.
        EXPECT_NE(selected.pixel(selected.width() / 2, selected.height() / 2), band) << style;
    }
}

// A switch that is on shows another track than one that is off, the same size.
TEST_P(WidgetsSheetTest, SwitchOnDiffersFromOff)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    WidgetsSheet::declare(writer);
    const QImage off = pictureOf(sheet, ".switcher", "background");
    // Both states of a switch that is on are held against the plain track: the resting one and the
    // one while it is pressed.
    for (const char* state : {".switcher:selected", ".switcher:downSelected"}) {
        const QImage on = pictureOf(sheet, state, "background");
        ASSERT_FALSE(on.isNull()) << state;
        EXPECT_EQ(on.size(), off.size()) << state;
        // The centre is the place to compare, since the corners are expected to look alike whether
        // the switch is on or off.
        const int x = on.width() / 2;
        const int y = on.height() / 2;
        EXPECT_NE(on.pixel(x, y), off.pixel(x, y)) << state;
        // Equal alpha in the corner goes with an unchanged outline, so switching changes the
        // track's colour and not its shape there.
        EXPECT_EQ(alphaAt(on, 0, 0), alphaAt(off, 0, 0)) << state;
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, WidgetsSheetTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::styles
