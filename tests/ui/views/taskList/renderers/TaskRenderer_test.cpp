#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "support/TimeZone.h"
#include "support/ui/Finger.h"
#include "support/ui/TaskRows.h"
#include "ui/views/taskList/renderers/TaskRenderer.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"
#include "ui/views/taskList/renderers/TaskTrashRendererNarrow.h"

namespace tivora::ui::views {
namespace {

using model::Task;
using testing::ui::TaskRows;

// Noon on a Monday late in the year, so that a day a week on falls in the next year.
void setNoon(TaskRows& rows)
{
    rows.harness.loop().setWallClock(platform::date::fromLocalFields({2026, 12, 28, 12, 0}));
}

// The overdue rule in both zones: the wide row shows an open overdue task's date as a
// pill, every other date as a text; the narrow row colours the date red only for an
// open overdue task; another year adds ", " and the year.
TEST(DetailRowDates, PillOrTextAndColourByTheOverdueRule)
{
    struct Case
    {
        const char* what;
        std::optional<int> due;
        std::optional<int> scheduled;
        bool done;
        const char* text;
        bool pill;
    };
    const Case cases[] = {
        {"due today", 0, std::nullopt, false, "Dec 28", false},
        {"due yesterday", -1, std::nullopt, false, "Dec 27", true},
        {"due yesterday, done", -1, std::nullopt, true, "Dec 27", false},
        {"scheduled yesterday", std::nullopt, -1, false, "Dec 27", true},
        {"due tomorrow, scheduled yesterday", 1, -1, false, "Dec 29", false},
        {"due next year", 7, std::nullopt, false, "Jan 4, 2027", false},
        {"neither", std::nullopt, std::nullopt, false, nullptr, false},
    };
    for (const char* zone : {"JST-9", "PST8PDT,M3.2.0,M11.1.0"}) {
        test::ScopedTimeZone scoped(zone);
        TaskRows rows;
        setNoon(rows);
        for (const Case& c : cases) {
            std::shared_ptr<Task> task = TaskRows::task(c.what);
            if (c.due)
                task->setLocalDueDate(rows.day(*c.due));
            if (c.scheduled)
                task->setLocalScheduleDate(rows.day(*c.scheduled));
            task->setIsDone(c.done);
            const std::string where = std::string(zone) + ": " + c.what;
            auto* wide = rows.row<TaskRenderer>(task, 480);
            auto* narrow = rows.row<TaskRendererNarrow>(task, 320);
            if (!c.text) {
                EXPECT_EQ(wide->dateField(), nullptr) << where;
                EXPECT_EQ(wide->pill(), nullptr) << where;
                EXPECT_EQ(narrow->dateField(), nullptr) << where;
                continue;
            }
            if (c.pill) {
                ASSERT_NE(wide->pill(), nullptr) << where;
                EXPECT_EQ(wide->pill()->label(), c.text) << where;
                EXPECT_EQ(wide->dateField(), nullptr) << where;
            } else {
                ASSERT_NE(wide->dateField(), nullptr) << where;
                EXPECT_EQ(wide->dateField()->text(), c.text) << where;
                EXPECT_EQ(wide->pill(), nullptr) << where;
            }
            ASSERT_NE(narrow->dateField(), nullptr) << where;
            EXPECT_EQ(narrow->dateField()->text(), c.text) << where;
            EXPECT_EQ(narrow->dateField()->textColor() & 0xFFFFFF,
                      c.pill ? TaskRenderer::OVERDUE_DATE_COLOR : TaskRenderer::DATE_COLOR)
                << where;
            EXPECT_EQ(narrow->pill(), nullptr) << where;
        }
    }
}

// Two overdue tasks shown one after the other in one wide row: the pill shows each
// one's own date.
TEST(DetailRowDates, PillFollowsTheShownTask)
{
    TaskRows rows;
    setNoon(rows);
    std::shared_ptr<Task> first = TaskRows::task("First");
    first->setLocalDueDate(rows.day(-1));
    std::shared_ptr<Task> second = TaskRows::task("Second");
    second->setLocalDueDate(rows.day(-3));
    auto* row = rows.row<TaskRenderer>(first, 480);
    EXPECT_EQ(row->pill()->label(), "Dec 27");
    row->setData(std::any(second));
    EXPECT_EQ(row->pill()->label(), "Dec 25");
}

// The context shows only without an assignee; an assignee without an assignment day
// shows the name alone.
TEST(DetailRowTexts, ContextAssigneeAndProject)
{
    TaskRows rows;
    setNoon(rows);
    std::shared_ptr<Task> task = TaskRows::task("Plan the offsite");
    task->setProjectName("Work");
    task->setContextName("office");
    auto* row = rows.row<TaskRendererNarrow>(task, 320);
    ASSERT_NE(row->contextField(), nullptr);
    EXPECT_EQ(row->contextField()->text(), "@office");
    EXPECT_EQ(row->projectField()->text(), "Work");
    EXPECT_EQ(row->assignedField(), nullptr);

    task->setAssignedName("Maria");
    EXPECT_EQ(row->contextField(), nullptr);
    ASSERT_NE(row->assignedField(), nullptr);
    EXPECT_EQ(row->assignedField()->text(), "Maria");

    task->setAssignedOn(rows.harness.loop().now() - std::chrono::hours(3));
    task->setTitle("Plan the offsite again");
    EXPECT_TRUE(row->assignedField()->text().startsWith("Maria - ")) << row->assignedField()->text().toStdString();
    EXPECT_TRUE(row->assignedField()->text().endsWith("ago")) << row->assignedField()->text().toStdString();

    task->setProjectName(std::nullopt);
    EXPECT_EQ(row->projectField(), nullptr);
}

// Flags 1 to 3 show their picture in the corner, 1 px above the row; 0 and unknown
// codes show none.
TEST(DetailRowTexts, FlagInTheCorner)
{
    TaskRows rows;
    std::shared_ptr<Task> task = TaskRows::task("Flagged");
    auto* row = rows.row<TaskRenderer>(task, 480);
    EXPECT_EQ(row->flagElement(), nullptr);
    for (std::uint32_t flag : {1u, 2u, 3u}) {
        task->setFlag(flag);
        ASSERT_NE(row->flagElement(), nullptr) << flag;
        EXPECT_EQ(row->flagElement()->x(), 0);
        EXPECT_EQ(row->flagElement()->y(), -1);
        EXPECT_EQ(row->getChildIndex(row->flagElement()), row->numChildren() - 1) << flag;
    }
    for (std::uint32_t flag : {0u, 7u}) {
        task->setFlag(flag);
        EXPECT_EQ(row->flagElement(), nullptr) << flag;
    }
}

// A repeating master shows one icon where the done box stands, however often it is
// updated; no longer a master, the done box is back.
TEST(DetailRowTexts, OneMasterIconInPlaceOfTheDoneBox)
{
    TaskRows rows;
    std::shared_ptr<Task> task = TaskRows::task("Water the plants");
    task->setIsRecurringMaster(true);
    auto* row = rows.row<TaskRenderer>(task, 480);
    for (const char* title : {"Water the plants", "Water the big plants", "Water all plants"})
        task->setTitle(title);
    int icons = 0;
    for (int i = 0; i < row->numChildren(); ++i)
        icons += row->getChildAt(i) == row->recurringIcon() ? 1 : 0;
    ASSERT_NE(row->recurringIcon(), nullptr);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(row->recurringIcon()->x(), row->getStyle("paddingLeft").number() + row->getStyle("gap").number());
    EXPECT_FALSE(row->checkBox()->isVisible());
    task->setIsRecurringMaster(false);
    EXPECT_EQ(row->recurringIcon(), nullptr);
    EXPECT_TRUE(row->checkBox()->isVisible());
}

// The narrow row puts the master icon where the done box stands and the insert button
// at the right edge at full height, the title's room less its width.
TEST(DetailRowTexts, NarrowRowPlacesMasterIconAndInsertButton)
{
    TaskRows rows;
    std::shared_ptr<Task> master = TaskRows::task("Every Monday");
    master->setIsRecurringMaster(true);
    auto* row = rows.row<TaskRendererNarrow>(master, 320);
    ASSERT_NE(row->recurringIcon(), nullptr);
    EXPECT_EQ(row->recurringIcon()->x(), row->checkBox()->x());
    EXPECT_EQ(row->recurringIcon()->y(), row->getStyle("paddingTop").number());

    std::shared_ptr<Task> target = TaskRows::task(std::string(50, 'T'));
    auto* inserting = rows.row<TaskRendererNarrow>(target, 320);
    const double room = inserting->availableLayoutWidth();
    target->setEditable(true);
    rows.harness.advanceFrames(80, 10);
    target->setInsertable(true);
    components::IconButton* button = inserting->insertButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x() + button->getLayoutBoundsWidth(), 320 - inserting->getStyle("paddingRight").number());
    EXPECT_EQ(button->getLayoutBoundsHeight(), inserting->getPreferredBoundsHeight());
    EXPECT_EQ(inserting->availableLayoutWidth(),
              room - button->getLayoutBoundsWidth() - inserting->getStyle("gap").number());
    EXPECT_LE(inserting->textField()->x() + inserting->textField()->width(), button->x());
}

class DetailRowLayout : public ::testing::TestWithParam<int>
{};

// A wide row too narrow for everything cuts project, assignee and context to 110 px,
// in that order, while the line is too long; the title takes the rest.
TEST_P(DetailRowLayout, WideRowCutsItsDetails)
{
    TaskRows rows(GetParam());
    const std::string longText(40, 'x');
    std::shared_ptr<Task> task = TaskRows::task("A title long enough to be cut as well");
    task->setProjectName("Project " + longText);
    task->setAssignedName("Assignee " + longText);
    auto* row = rows.row<TaskRenderer>(task, 480.0 * GetParam() / 160);
    for (platform::ui::TextField* field : {row->projectField(), row->assignedField()}) {
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->text().endsWith("...")) << field->text().toStdString();
        EXPECT_LE(field->textWidth(), TaskRenderer::PROJECT_MAX_WIDTH);
    }
    const platform::ui::TextField& title = *row->textField();
    EXPECT_LE(title.x() + title.width(), row->assignedField()->x());
    EXPECT_LE(row->assignedField()->x() + row->assignedField()->width(), row->projectField()->x());

    // Room enough: nothing is cut.
    std::shared_ptr<Task> short_ = TaskRows::task("Short");
    short_->setProjectName("Home");
    short_->setContextName("errands");
    auto* roomy = rows.row<TaskRenderer>(short_, 480.0 * GetParam() / 160);
    EXPECT_EQ(roomy->projectField()->text(), "Home");
    EXPECT_EQ(roomy->contextField()->text(), "@errands");
    EXPECT_EQ(roomy->textField()->text(), "Short");
}

// A narrow row gives a long project and a long context the same share of the detail
// line; a narrow row without details centres its title.
TEST_P(DetailRowLayout, NarrowRowSharesItsDetailLine)
{
    TaskRows rows(GetParam());
    const double width = 320.0 * GetParam() / 160;
    std::shared_ptr<Task> task = TaskRows::task("Detailed");
    task->setProjectName("Project " + std::string(60, 'p'));
    task->setContextName("context" + std::string(60, 'c'));
    auto* row = rows.row<TaskRendererNarrow>(task, width);
    platform::ui::TextField* project = row->projectField();
    platform::ui::TextField* context = row->contextField();
    ASSERT_NE(project, nullptr);
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(project->text().endsWith("..."));
    EXPECT_TRUE(context->text().endsWith("..."));
    const double gap = row->getStyle("gap").number();
    EXPECT_EQ(project->x(), row->textField()->x());
    EXPECT_EQ(context->x(), project->x() + project->width() + gap);
    EXPECT_GT(project->y(), row->textField()->y());
    EXPECT_LE(context->x() + context->width(), width - row->getStyle("paddingRight").number() + 1);
    const double share = (project->width() + context->width()) / 2;
    EXPECT_NEAR(project->width(), share, share * 0.15);

    auto* bare = rows.row<TaskRendererNarrow>(TaskRows::task("Nothing else"), width);
    const double height = bare->getPreferredBoundsHeight();
    EXPECT_EQ(bare->textField()->y(), std::floor((height - bare->textField()->textHeight()) / 2));
    EXPECT_EQ(bare->checkBox()->y(), bare->getStyle("paddingTop").number());
}

// Each layout cuts the details from their whole texts: an update or another layout at
// the same width keeps the same cut, more room shows the whole texts again, and the
// first width brings back the first cut.
TEST_P(DetailRowLayout, NarrowRowCutsFromTheWholeTextsAtEveryLayout)
{
    TaskRows rows(GetParam());
    const double narrow = 320.0 * GetParam() / 160;
    std::shared_ptr<Task> task = TaskRows::task("Detailed");
    const std::string project = "Project " + std::string(40, 'p');
    task->setProjectName(project);
    task->setContextName("context" + std::string(40, 'c'));
    auto* row = rows.row<TaskRendererNarrow>(task, narrow);
    const double height = row->getPreferredBoundsHeight();
    const QString firstCut = row->projectField()->text();
    ASSERT_TRUE(firstCut.endsWith("...")) << firstCut.toStdString();

    task->setTitle("Detailed, and renamed");
    row->setLayoutBoundsSize(narrow, height);
    EXPECT_EQ(row->projectField()->text(), firstCut);

    row->setLayoutBoundsSize(narrow * 4, height);
    EXPECT_EQ(row->projectField()->text().toStdString(), project);
    EXPECT_EQ(row->contextField()->text().toStdString(), "@context" + std::string(40, 'c'));

    row->setLayoutBoundsSize(narrow, height);
    EXPECT_EQ(row->projectField()->text(), firstCut);
}

// The shadow shows what the title shows after every rename, cut or whole, whichever
// way the title's length goes.
TEST_P(DetailRowLayout, ShadowFollowsTheTitleThroughRenames)
{
    TaskRows rows(GetParam());
    const double width = 320.0 * GetParam() / 160;
    const std::string longTitle = "Prepare the quarterly report for the board meeting " + std::string(30, 'm');
    std::shared_ptr<Task> task = TaskRows::task("Short");
    task->setProjectName("Work");
    auto* narrow = rows.row<TaskRendererNarrow>(task, width);
    auto* wide = rows.row<TaskRenderer>(task, width);
    struct Case
    {
        std::string title;
        bool cut;
    };
    const std::vector<Case> cases = {{longTitle, true}, {"Short", false}, {longTitle, true}, {longTitle + "s", true}};
    for (const Case& c : cases) {
        task->setTitle(c.title);
        for (TaskRenderer* row : {static_cast<TaskRenderer*>(narrow), static_cast<TaskRenderer*>(wide)}) {
            EXPECT_EQ(row->textField()->text().endsWith("..."), c.cut) << c.title;
            EXPECT_EQ(row->textFieldShadow()->text(), row->textField()->text()) << c.title;
        }
    }
}

// The trash row has no done box and no flag; outside edit mode its title starts at the
// row's height less 30, in edit mode after the slid-in selection box.
TEST_P(DetailRowLayout, TrashRowTitleFollowsTheSelectionBox)
{
    TaskRows rows(GetParam());
    std::shared_ptr<Task> task = TaskRows::task("Old task");
    task->setFlag(2);
    task->setProjectName("Archive");
    auto* row = rows.row<TaskTrashRendererNarrow>(task, 320.0 * GetParam() / 160);
    const double height = row->getPreferredBoundsHeight();
    EXPECT_EQ(row->checkBox(), nullptr);
    EXPECT_EQ(row->flagElement(), nullptr);
    EXPECT_EQ(row->textField()->x(), height - 30);
    EXPECT_GT(row->getChildIndex(row->editCheckBox()), row->getChildIndex(row->textField()));
    task->setEditable(true);
    rows.harness.advanceFrames(80, 10);
    task->setTitle("Old task, selected");
    EXPECT_EQ(row->editCheckBox()->x(), row->getStyle("paddingLeft").number());
    EXPECT_EQ(row->textField()->x(), row->editCheckBox()->x() + height);
}

INSTANTIATE_TEST_SUITE_P(Densities, DetailRowLayout, ::testing::Values(160, 240, 320));

// A press paints the narrow row until the finger is lifted anywhere.
TEST(DetailRowPress, NarrowRowHighlightsWhilePressed)
{
    TaskRows rows;
    auto* row = rows.row<TaskRendererNarrow>(TaskRows::task("Press me"), 320);
    testing::ui::Finger finger(rows.harness);
    finger.press(QPointF(250, 10));
    EXPECT_TRUE(row->mouseCaptured());
    finger.release(QPointF(-20, 600));
    EXPECT_FALSE(row->mouseCaptured());
}

} // namespace
} // namespace tivora::ui::views
