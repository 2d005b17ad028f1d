/*
 * Checks the declarations that the screens' rows, menus and panels read. The first test declares
 * ViewsSheet alone and loads the actual images behind its class references, then follows the text
 * styles that one declaration names to the selectors that define them. The account panel test does
 * the same for one panel, but also loads the complete app sheet, because a style named in one file
 * may be declared in another.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/EmbeddedPictures.h"
#include "platform/ui/styles/StyleSheet.h"
#include "styles/sheet/AppStyleSheet.h"
#include "styles/sheet/ViewsSheet.h"
#include "support/ui/SheetDeclarations.h"

namespace tivora::styles {
namespace {

// What the screens' rows read of their declarations: each picture one the image set
// holds at the density, each text style named by a selector the sheet declares.
TEST(ViewsSheetTest, RowPicturesAndTextStylesExistAtEveryDensity)
{
    struct Picture
    {
        const char* selector;
        const char* style;
        // Expected width at density 160. With 0 the picture only has to exist, and its size is not
        // checked.
        int side160;
    };
    const Picture pictures[] = {
        {".notificationIconAlert", "asset", 28},
        {".notificationIconAdd", "asset", 28},
        {".notificationIconComplete", "asset", 28},
        {".notificationIconTrash", "asset", 28},
        {".notificationIconEdit", "asset", 28},
        {"MobileMenuRenderer", "separator", 0},
        {"MenuRenderer", "separator", 0},
        {"MenuRenderer", "backgroundSelected", 0},
        {"MenuRenderer", "backgroundSelectedFirst", 0},
        {"NotificationRenderer", "separator", 0},
        {"Menu", "background", 0},
        {"GroupingMenu", "background", 0},
        {"PreferencesMain", "background", 0},
        {".sharingPanel", "background", 0},
    };
    for (int density : {160, 240, 320}) {
        platform::ui::StyleSheet sheet;
        SheetWriter writer(sheet, density);
        ViewsSheet::declare(writer);
        for (const Picture& p : pictures) {
            const auto* declaration = sheet.find(p.selector);
            ASSERT_TRUE(declaration) << p.selector;
            const auto value = declaration->getStyle(p.style);
            const auto* reference = value.classReference();
            ASSERT_TRUE(reference) << p.selector << " " << p.style;
            // The icons are named as assets, by path; the rest are the sheet's picture classes.
            QImage picture;
            // A reference of the picture kind is looked up by name in the embedded set. Otherwise
            // it must create a Bitmap, whose image is taken. If neither works, the picture stays
            // null and the assertion below reports it.
            if (reference->isPicture()) {
                picture = platform::ui::EmbeddedPictures::sheetImage(reference->name());
            } else if (auto made = reference->createAs<platform::ui::Bitmap>()) {
                picture = made->bitmapData()->image();
            }
            ASSERT_FALSE(picture.isNull()) << p.selector << " at " << density << ": " << reference->name();
            if (p.side160 > 0) {
                // An icon of 28 at density 160 must be 42 wide at 240 and 56 at 320, so an image
                // of the wrong density fails even though it loads.
                EXPECT_EQ(picture.width(), p.side160 * density / 160) << p.selector << " at " << density;
            }
        }
        const auto* row = sheet.find("NotificationRenderer");
        ASSERT_TRUE(row);
        // The style's value is a bare name, while the sheet keys such declarations with a leading
        // dot, so the dot is put in front before the lookup.
        EXPECT_TRUE(sheet.find("." + row->getStyle("h4").text().toStdString())) << "the details' text style";
        for (const char* colour : {"color", "errorColor", "readColor"})
            EXPECT_NE(row->getStyle(colour).kind(), platform::ui::StyleValue::Kind::Undefined) << colour;
        EXPECT_GT(sheet.find("MobileMenuRenderer")->getStyle("minHeight").number(0), 0);
        const auto* sharing = sheet.find(".sharingPanel");
        // Only the name is compared here. blueButton is not looked up in this sheet, unlike the
        // title and input styles that follow.
        EXPECT_EQ(sharing->getStyle("buttonStyle").text(), "blueButton") << "a raw style of the phone set";
        for (const char* textStyle : {"titleStyle", "inputStyle"})
            EXPECT_TRUE(sheet.find("." + sharing->getStyle(textStyle).text().toStdString())) << textStyle;
        for (const char* inset : {"paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "gap"})
            EXPECT_GT(sharing->getStyle(inset).number(0), 0) << inset;
    }
}

// The parameter is the screen density, read with GetParam() in the test body.
class ViewsSheetDensities : public ::testing::TestWithParam<int>
{};

// The account panel's declaration: its insets, its panel picture cut inside it, the
// dark inputs' picture, and every style it names declared in the app's sheet.
TEST_P(ViewsSheetDensities, AccountPanelDeclarationResolves)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    ViewsSheet::declare(writer);
    // First the panel's own file is checked by itself, so the declarations listed here must come
    // from ViewsSheet and cannot be supplied by another part of the app sheet.
    testing::ui::expectDeclared(
        sheet,
        {
            {".tivoraSync",
             {"slices", "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", "gap", "titleStyle",
              "buttonStyle", "inputStyle", "switcherStyle", "footerStyle", "progressLabelStyle"},
             {"background"}},
            {".tivoraSyncInput", {"slices", "color", "promptColor"}, {"background"}},
            {".tivoraSyncTitle", {"fontSize", "fontWeight", "color"}, {}},
            {".tivoraSyncFooter", {"fontSize", "color"}, {}},
            {".tivoraSyncProgress", {"fontSize", "color"}, {}},
        },
        true);

    // The names are followed in the complete sheet, since the panel may point to a style that
    // another file declares.
    platform::ui::StyleSheet app;
    AppStyleSheet::load(app, GetParam());
    const auto* panel = app.find(".tivoraSync");
    ASSERT_TRUE(panel);
    // As with the sharing panel, the button style is checked by name and left out of the lookup
    // loop below.
    EXPECT_EQ(panel->getStyle("buttonStyle").text(), "blueButton");
    for (const char* named : {"titleStyle", "inputStyle", "switcherStyle", "footerStyle", "progressLabelStyle"})
        EXPECT_TRUE(app.find("." + panel->getStyle(named).text().toStdString())) << named;
    // The insets hold the panel picture's shadow margin and corner.
    EXPECT_GE(panel->getStyle("paddingLeft").number(), 12 * GetParam() / 160);
    // The least inset is 12 at density 160, 18 at 240 and 24 at 320. Smaller paddings would let
    // the panel's content run over the picture's edge.
    EXPECT_GE(panel->getStyle("paddingTop").number(), 12 * GetParam() / 160);
}

// Each density is a run of its own, so a failure names the density it belongs to.
INSTANTIATE_TEST_SUITE_P(Densities, ViewsSheetDensities, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::styles
