/*
 * Fills a stage with a strip of day cells and, below it, a column of task rows, each in a state of
 * its own. The first loop sets the cells from left to right and keeps the bottom edge they reach,
 * from which the rows then stack downwards. RowName ties the rest together: a name is the index of
 * a task and of its row, so the enum, the order of the titles and the choice of renderer have to
 * change together. The harness takes over the cells and rows, and the returned vectors only point
 * at them.
 */
#include "support/ui/RowsScreen.h"

#include <QString>
#include <any>
#include <string>

#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "support/ui/StageHarness.h"
#include "ui/model/FutureDate.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"
#include "ui/views/taskList/renderers/MobileTaskInboxRenderer.h"
#include "ui/views/taskList/renderers/RendererTweener.h"
#include "ui/views/taskList/renderers/TaskInboxRenderer.h"
#include "ui/views/taskList/renderers/TaskRenderer.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"
#include "ui/views/taskList/renderers/TaskSimpleRenderer.h"
#include "ui/views/taskList/renderers/TaskTrashRendererNarrow.h"

namespace tivora::testing::ui {

using tivora::ui::FutureDate;
using tivora::ui::views::FutureRenderer;
using tivora::ui::views::RendererTweener;
using tivora::ui::views::TaskSimpleRenderer;

namespace {

// Sets nothing but the title, so that whatever else a row shows comes from the setters called on
// its task in build.
std::shared_ptr<model::Task> taskOf(const char* title)
{
    auto task = std::make_shared<model::Task>();
    task->setTitle(title);
    return task;
}

} // namespace

RowsScreen RowsScreen::build(StageHarness& harness)
{
    harness.components();
    RowsScreen screen;
    struct Day
    {
        const char* id;
        const char* label;
        int count;
        bool selected;
    };
    // Distances are written for density class 160 and scaled from there: at 320 the scale is 2, so
    // the strip's top offset of 20 becomes 40.
    const double scale = harness.stage().densityClass() / 160.0;
    double x = 0;
    double bottom = 0;
    // All four days get the same empty time point, so they differ only in id, label, count and
    // selection. The past and today use the keys of FutureDate, the other two a date as id.
    for (const Day& day : {Day{FutureDate::PAST, "PAST", 3, false}, Day{FutureDate::TODAY, "TODAY", 2, true},
                           Day{"2026-12-30", "WED 12/30", 0, false}, Day{"2026-12-31", "THU 12/31", 12, false}}) {
        auto made = std::make_shared<FutureDate>(day.id, platform::date::TimePoint{}, day.label);
        made->setCount(day.count);
        auto* cell = harness.add(std::make_unique<FutureRenderer>());
        cell->setData(std::any(made));
        cell->setLabel(QString::fromUtf8(day.label));
        cell->setSelected(day.selected);
        // The width is asked for after the data and label are set, so it is measured with them in
        // place. The same value then moves x on, which leaves the cells edge to edge.
        const double width = cell->getPreferredBoundsWidth();
        cell->setLayoutBoundsSize(width, cell->getPreferredBoundsHeight());
        cell->setX(x);
        cell->setY(20 * scale);
        x += width;
        // Overwritten by each cell, so the last one decides where the rows begin.
        bottom = cell->y() + cell->getPreferredBoundsHeight();
        screen.days.push_back(made);
        screen.cells.push_back(cell);
    }

    // Every row is built with this tweener, so it is handed to the harness to keep; held only by a
    // local pointer, it would go when build returns.
    RendererTweener& tweener = harness.keep(std::make_shared<RendererTweener>(harness.stage().tweens()));
    // Due dates are counted from the harness's own clock, so a row stays overdue or upcoming
    // whatever day the test runs.
    const platform::date::TimePoint today = platform::date::startOfLocalDay(harness.loop().now());
    // These seven titles fill the indexes OPEN (0) to PRESSED (6). A title added or removed here
    // shifts every later task away from its name.
    screen.tasks = {taskOf("Buy milk and bread"),   taskOf("Call the plumber"),  taskOf("Send the tax return"),
                    taskOf("Book the train"),       taskOf("Pack the suitcase"), taskOf("Read the contract draft"),
                    taskOf("Answer the invitation")};
    screen.tasks[OPEN]->setDescription("Two litres");
    screen.tasks[DONE]->setIsDone(true);
    screen.tasks[OVERDUE]->setLocalDueDate(platform::date::addDays(today, -1));
    screen.tasks[EDITING]->setEditable(true);
    screen.tasks[EDITING]->setSelected(true);
    screen.tasks[INSERTING]->setEditable(true);
    screen.tasks[INSERTING]->setInsertable(true);
    screen.tasks[INBOX]->setSourceName("Anna Lindqvist");
    screen.tasks[PRESSED]->setSourceName("mail");
    // Eight more titles take the indexes NARROW (7) to TRASH (14), which makes 15 tasks, one for
    // each RowName. They have to be in place before the setters below index them.
    for (const char* title :
         {"Prepare the quarterly report", "Renew the car insurance", "Pay the electricity bill", "Water the garden",
          "Sort the photos", "Return the library books", "Send the invoice to the client", "Old shopping list"})
        screen.tasks.push_back(taskOf(title));
    screen.tasks[NARROW]->setProjectName("Work");
    screen.tasks[NARROW]->setContextName("office");
    screen.tasks[NARROW]->setLocalDueDate(platform::date::addDays(today, 3));
    screen.tasks[NARROW]->setDescription("Numbers from finance");
    screen.tasks[NARROW_DONE]->setIsDone(true);
    screen.tasks[NARROW_DONE]->setLocalDueDate(platform::date::addDays(today, -2));
    screen.tasks[NARROW_DONE]->setProjectName("Car");
    screen.tasks[NARROW_OVERDUE]->setLocalDueDate(platform::date::addDays(today, -2));
    screen.tasks[NARROW_OVERDUE]->setAssignedName("Maria");
    screen.tasks[NARROW_FLAGGED]->setFlag(1);
    screen.tasks[NARROW_FLAGGED]->setIsRecurringMaster(true);
    // The project comes to 45 characters and the context to 47, each ending in a run of 40 letters
    // without a space to break at.
    screen.tasks[NARROW_FLAGGED]->setProjectName("Home " + std::string(40, 'h'));
    screen.tasks[NARROW_FLAGGED]->setContextName("garden " + std::string(40, 'g'));
    screen.tasks[NARROW_EDITING]->setEditable(true);
    screen.tasks[NARROW_EDITING]->setLocalScheduleDate(platform::date::addDays(today, 1));
    screen.tasks[NARROW_PRESSED]->setProjectName("Reading");
    screen.tasks[WIDE_OVERDUE]->setLocalDueDate(platform::date::addDays(today, -1));
    screen.tasks[WIDE_OVERDUE]->setProjectName("Clients");
    screen.tasks[WIDE_OVERDUE]->setFlag(3);
    screen.tasks[TRASH]->setProjectName("Errands");
    const double width = harness.stage().size().width();
    double y = bottom + 12 * scale;
    for (int name = OPEN; name <= TRASH; ++name) {
        std::unique_ptr<TaskSimpleRenderer> made;
        // TRASH (14) and WIDE_OVERDUE (13) are also at or above NARROW (7), so they are tested
        // before that range; otherwise both would be made as narrow rows. What falls through to
        // the last branch is OPEN to INSERTING.
        if (name == TRASH)
            made = std::make_unique<tivora::ui::views::TaskTrashRendererNarrow>(tweener, harness.loop());
        else if (name == WIDE_OVERDUE)
            made = std::make_unique<tivora::ui::views::TaskRenderer>(tweener, harness.loop());
        else if (name >= NARROW)
            made = std::make_unique<tivora::ui::views::TaskRendererNarrow>(tweener, harness.loop());
        else if (name == INBOX)
            made = std::make_unique<tivora::ui::views::TaskInboxRenderer>(tweener, harness.loop());
        else if (name == PRESSED)
            made = std::make_unique<tivora::ui::views::MobileTaskInboxRenderer>(tweener, harness.loop());
        else
            made = std::make_unique<TaskSimpleRenderer>(tweener, harness.loop());
        TaskSimpleRenderer* row = harness.add(std::move(made));
        row->setY(y);
        row->setData(std::any(screen.tasks[name]));
        // The row's height is read once its task is set, and the next row starts exactly that far
        // below.
        row->setLayoutBoundsSize(width, row->getPreferredBoundsHeight());
        y += row->getPreferredBoundsHeight();
        screen.rows.push_back(row);
    }
    // One finger on one row: the inbox row; the narrow row shows its look from a press
    // given straight to it.
    TaskSimpleRenderer* pressed = screen.rows[PRESSED];
    // The press goes through the stage's pointer and is not released, so the row is still held
    // when build returns. The point is given in stage coordinates, with the row's own y added to
    // half its height.
    harness.stage().pointer().press(QPointF(width * 0.6, pressed->y() + pressed->getPreferredBoundsHeight() / 2));
    TaskSimpleRenderer* narrowPressed = screen.rows[NARROW_PRESSED];
    // The two points are the same spot seen from the stage and from the row: x is equal because
    // the rows are never moved sideways, and y differs by the row's y. Dispatching straight to the
    // row leaves the pointer's press on the inbox row.
    platform::ui::MouseEvent press(platform::ui::MouseEvent::MOUSE_DOWN, true,
                                   QPointF(width * 0.6, narrowPressed->y() + 4), QPointF(width * 0.6, 4), true);
    narrowPressed->dispatchEvent(press);
    return screen;
}

} // namespace tivora::testing::ui
