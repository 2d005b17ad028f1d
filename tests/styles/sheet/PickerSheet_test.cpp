#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "styles/sheet/TaskEditSheet.h"
#include "support/ui/SheetDeclarations.h"

namespace tivora::styles {
namespace {

using testing::ui::Declared;

const std::vector<Declared>& declared()
{
    static const std::vector<Declared> all = {
        {"PickerScreen", {"backgroundColor", "contentPadding", "contentGap"}, {}},
        {".pickerScreenList", {"skinClass"}, {}},
        {".pickerScreenRow", {"drillDownStyle", "separatorSize"}, {}},
        {".pickerDrillDown", {"paddingLeft", "paddingRight"}, {"icon"}},
        {".tagToggle", {"slices", "minHeight", "paddingLeft", "paddingRight", "fontSize", "color"}, {"background"}},
        {".tagToggle:selected", {"color"}, {"background"}},
        {".tagToggle:down", {"color"}, {"background"}},
        {".tagToggle:downSelected", {"color"}, {"background"}},
    };
    return all;
}

class PickerSheetTest : public ::testing::TestWithParam<int>
{};

// Every selector sets its values and names pictures the image set holds at the density;
// the row's arrow button is declared under the name the row gives it.
TEST_P(PickerSheetTest, DeclarationsResolve)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    TaskEditSheet::declare(writer);
    testing::ui::expectDeclared(sheet, declared());
    const std::string arrow = sheet.find(".pickerScreenRow")->getStyle("drillDownStyle").text().toStdString();
    EXPECT_NE(sheet.find("." + arrow), nullptr) << arrow;
}

// The toggles are as high as their pictures, so the pills are not stretched.
TEST_P(PickerSheetTest, TagTogglesAreAsHighAsTheirPictures)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    TaskEditSheet::declare(writer);
    for (const char* selector : {".tagToggle", ".tagToggle:selected"}) {
        const platform::ui::ClassReference* picture = sheet.find(selector)->getStyle("background").classReference();
        ASSERT_NE(picture, nullptr) << selector;
        EXPECT_EQ(picture->create()->height(), sheet.find(".tagToggle")->getStyle("minHeight").number()) << selector;
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, PickerSheetTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::styles
