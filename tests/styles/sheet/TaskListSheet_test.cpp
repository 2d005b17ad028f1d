/*
 * Checks the task list's part of the style sheet by itself, at three densities. Each test declares
 * TaskListSheet into an empty StyleSheet and then reads the result: one compares it with the table
 * in declared(), the others check that heights in the sheet agree with each other and with the
 * pictures they are drawn with. Those pictures are created from the class references in the sheet,
 * so the real image sizes are measured.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/DisplayObject.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "styles/sheet/TaskListSheet.h"
#include "support/ui/SheetDeclarations.h"

namespace tivora::styles {
namespace {

using testing::ui::Declared;

const std::vector<Declared>& declared()
{
    // Each row gives a selector, the styles that must be set on it, and the styles that must name
    // a picture. A state such as :selected or :down has its own row, listing what is expected on
    // that state's own declaration.
    static const std::vector<Declared> all = {
        {"FutureRenderer",
         {"slices", "horizontalAlign", "paddingLeft", "paddingRight", "paddingTop", "gap", "minWidth", "minHeight",
          "fontSize", "color"},
         {"background"}},
        {"FutureRenderer:selected", {"slices", "color"}, {"background"}},
        {".taskList", {"borderThickness", "backgroundColor"}, {}},
        {"TaskSimpleRenderer",
         {"paddingLeft", "paddingRight", "paddingTop", "gap", "minHeight", "fontSize", "color", "selectedColor",
          "listRollOver", "overColor", "interactionMode", "h4"},
         {"separator", "notesIcon"}},
        {"TaskInboxRenderer", {"h4"}, {}},
        {"MobileTaskInboxRenderer", {"h4"}, {}},
        {".taskRowDetail", {"fontSize", "color"}, {}},
        {"TaskRenderer", {"h4", "duePill"}, {"recurringIcon", "instanceRecurringIcon"}},
        {"TaskRendererNarrow",
         {"h4", "duePill", "minHeight", "paddingTop", "verticalGap"},
         {"recurringIcon", "instanceRecurringIcon"}},
        {"TaskTrashRendererNarrow", {"h4", "minHeight", "paddingTop", "verticalGap"}, {}},
        {".flagTypeA", {}, {"asset"}},
        {".flagTypeB", {}, {"asset"}},
        {".flagTypeC", {}, {"asset"}},
        {".insertButtonTaskRenderer", {"minWidth", "minHeight", "verticalAlign"}, {"icon"}},
        {".insertButtonTaskRenderer:down", {}, {"icon"}},
    };
    return all;
}

class TaskListSheetTest : public ::testing::TestWithParam<int>
{};

// Every selector sets its values and names pictures the image set holds at the density,
// cut by columns that fit inside them.
TEST_P(TaskListSheetTest, DeclarationsResolve)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    TaskListSheet::declare(writer);
    testing::ui::expectDeclared(sheet, declared(), true);
}

// The day cell is as high as the bars it stands on, so no bar is stretched upright.
TEST_P(TaskListSheetTest, DayCellIsAsHighAsItsBars)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    TaskListSheet::declare(writer);
    const double minHeight = sheet.find("FutureRenderer")->getStyle("minHeight").number();
    // The product is taken before the division, so the whole-number result is exact: 48, 72 and 96
    // at densities 160, 240 and 320.
    EXPECT_EQ(minHeight, 48 * GetParam() / 160);
    // Both states are held against the height of the plain selector, since the selected row in
    // declared() lists no minHeight of its own.
    for (const char* selector : {"FutureRenderer", "FutureRenderer:selected"}) {
        std::unique_ptr<platform::ui::DisplayObject> bar =
            sheet.find(selector)->getStyle("background").classReference()->create();
        EXPECT_EQ(bar->height(), minHeight) << selector;
    }
}

// A task row is at least as high as its done box and the insert button, which both
// take the row's height.
TEST_P(TaskListSheetTest, RowsHoldTheirButtons)
{
    platform::ui::StyleSheet sheet;
    SheetWriter writer(sheet, GetParam());
    TaskListSheet::declare(writer);
    const double row = sheet.find("TaskSimpleRenderer")->getStyle("minHeight").number();
    const double insert = sheet.find(".insertButtonTaskRenderer")->getStyle("minHeight").number();
    // Two separate limits: the button's least height must fit the row, and so must the picture
    // inside it. A picture taller than the button's minHeight would slip past the first check
    // alone.
    EXPECT_GE(row, insert);
    std::unique_ptr<platform::ui::DisplayObject> mark =
        sheet.find(".insertButtonTaskRenderer")->getStyle("icon").classReference()->create();
    EXPECT_LE(mark->height(), row);
}

// These are the densities with a column of their own; others take the sizes of 160.
INSTANTIATE_TEST_SUITE_P(Densities, TaskListSheetTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::styles
