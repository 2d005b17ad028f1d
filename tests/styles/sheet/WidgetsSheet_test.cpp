#include <QImage>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/EmbeddedPictures.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "styles/sheet/WidgetsSheet.h"

namespace tivora::styles {
namespace {

// One selector of the widgets' sheet: the values it must set and the pictures it names.
struct Declared
{
    std::string selector;
    std::vector<std::string> values;
    std::vector<std::string> pictures;
};

const std::vector<Declared>& declared()
{
    static const std::vector<Declared> all = {
        {".counterNormal",
         {"padding", "paddingTop", "slices", "halfSlices", "fontSize", "color"},
         {"background", "selectedBackground", "halfBackground", "halfSelectedBackground"}},
        {".counterAlert", {"slices", "halfSlices"}, {"background", "selectedBackground", "halfBackground"}},
        {".counterError", {"slices", "halfSlices"}, {"background", "selectedBackground", "halfBackground"}},
        {".duePill", {"slices", "paddingLeft", "paddingRight", "color"}, {"background"}},
        {"DueCheckBox", {"minWidth", "minHeight"}, {"icon"}},
        {"DueCheckBox:due", {}, {"icon"}},
        {"DueCheckBox:selected", {}, {"icon"}},
        {".switcher", {"minWidth", "minHeight"}, {"background", "thumb"}},
        {".progressIndicator", {}, {"icon"}},
        {"PickerRenderer", {"minHeight", "paddingLeft", "paddingRight", "gap"}, {"icon"}},
        {".picker", {"rowHeight", "skinClass"}, {}},
        {"FlowList", {"skinClass"}, {}},
        {"PopupContainer",
         {"slices", "marginTop", "marginLeft", "marginRight", "marginBottom", "paddingTop", "paddingBottom"},
         {"background", "pointerTop"}},
        {".slidePopup", {"minHeight", "titleStyle", "messageStyle", "closeButtonStyle", "gap"}, {"background", "icon"}},
        {".slidePopupClose", {}, {"icon"}},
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
    for (const Declared& entry : declared()) {
        const auto* declaration = sheet.find(entry.selector);
        ASSERT_NE(declaration, nullptr) << entry.selector;
        for (const std::string& name : entry.values)
            EXPECT_FALSE(declaration->getStyle(name).isMissing()) << entry.selector << " " << name;
        for (const std::string& name : entry.pictures) {
            const platform::ui::ClassReference* reference = declaration->getStyle(name).classReference();
            ASSERT_NE(reference, nullptr) << entry.selector << " " << name;
            std::unique_ptr<platform::ui::DisplayObject> made = reference->create();
            ASSERT_NE(made, nullptr) << entry.selector << " " << name << " makes nothing";
            EXPECT_GT(made->width(), 0) << entry.selector << " " << name;
        }
    }
}

// The sizes the widgets' rules fix: the picker rows and the strip by density, the panel's
// frame cut as its picture is.
TEST_P(WidgetsSheetTest, SizesByDensity)
{
    const int density = GetParam();
    const double scale = density / 160.0;
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, density);
    WidgetsSheet::declare(writer);
    EXPECT_EQ(sheet.find(".picker")->getStyle("rowHeight").number(), 50 * scale);
    EXPECT_EQ(sheet.find(".slidePopup")->getStyle("minHeight").number(), 40 * scale);
    const auto slices = sheet.find("PopupContainer")->getStyle("slices").array();
    ASSERT_EQ(slices.size(), 4u);
    EXPECT_EQ(slices[0].number(), 10 * scale);
    EXPECT_EQ(slices[1].number(), 30 * scale);
}

INSTANTIATE_TEST_SUITE_P(Densities, WidgetsSheetTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::styles
