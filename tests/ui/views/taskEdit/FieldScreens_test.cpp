/*
 * Tries the editor's field screens one at a time on a bare stage and checks what Done and Cancel
 * leave in the presenter's task. Each test loads a task, puts a screen on top, taps its controls
 * and then reads the task, the menu's rows or the journal of navigation requests. Requests are
 * recorded and no navigator changes the screens here, so a test removes a screen itself when it
 * needs the one below. The stage, the presenter and the menu are shared by all steps of a test.
 */
#include <QSize>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/ToggleTileGroup.h"
#include "components/raw/Calendar.h"
#include "components/raw/IconButton.h"
#include "events/NavigationEvent.h"
#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Stage.h"
#include "support/ui/EditorScreens.h"
#include "support/ui/StageHarness.h"
#include "ui/views/Journal.h"
#include "ui/views/taskEdit/DueDateEdit.h"
#include "ui/views/taskEdit/EnergyEdit.h"
#include "ui/views/taskEdit/FlagEdit.h"
#include "ui/views/taskEdit/NotesEdit.h"
#include "ui/views/taskEdit/ScheduleEdit.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"
#include "ui/views/taskEdit/TimeEditOptions.h"
#include "ui/views/taskEdit/TitleEdit.h"
#include "ui/views/taskEdit/time/TimeEditCustom.h"

namespace tivora::ui::views {
namespace {

namespace date = platform::date;
using testing::Journal;
using ::tivora::testing::ui::EditorScreens;
using ::tivora::testing::ui::StageHarness;
using Lines = std::vector<std::string>;

// Fields left out are zero, so the result is local midnight at the start of that day.
date::TimePoint localDay(int year, int month, int day)
{
    return date::fromLocalFields({.year = year, .month = month, .day = day});
}

// A field screen over the editor menu, both with the real presenter, the clock at noon
// on 10 March 2026, and a journal of the navigation requests. The screen is on top, so
// taps reach it; the menu shows what the screen saved.
class FieldScreenTest : public ::testing::Test
{
protected:
    FieldScreenTest()
    {
        // Noon differs from the midnight that localDay() gives, so a "today" that kept its time of
        // day would not equal the expected date.
        harness.loop().setWallClock(localDay(2026, 3, 10) + std::chrono::hours(12));
        journal.hearRequests(harness.application(), {events::NavigationEvent::GO_BACK, events::NavigationEvent::GO_TO});
    }
    // The setup runs before setTask(), so the presenter receives a finished task. The frame lets
    // the screens catch up, and the journal is cleared last so that requests made while loading do
    // not count.
    void load(const std::function<void(model::Task&)>& setup)
    {
        auto task = std::make_shared<model::Task>();
        task->setId(std::string("t1"));
        setup(*task);
        presenter.setTask(task);
        harness.advanceFrames(1);
        journal.lines.clear();
    }
    template <typename S> S& show()
    {
        // The screen is handed over to the stage and a reference comes back, which must not be
        // used once the screen has been removed.
        S& screen = EditorScreens::show(harness, std::make_unique<S>());
        journal.lines.clear();
        return screen;
    }
    void tap(const platform::ui::DisplayObject& target) { EditorScreens::tap(harness, target); }
    void done(EditScreen& screen) { tap(*screen.topBar()->rightButton()); }
    void cancel(EditScreen& screen) { tap(*screen.topBar()->leftButton()); }

    // The order of these members matters: the presenter and the menu are both obtained from the
    // harness, so it has to be built first.
    StageHarness harness{160, QSize(320, 640)};
    TaskEditPresenter& presenter = EditorScreens::presenter(harness);
    TaskEditMenu& menu = EditorScreens::show(harness, std::make_unique<TaskEditMenu>());
    Journal journal;
};

// The day cell of the shown month with that number.
const platform::ui::LightElement* dayCell(const components::raw::Calendar& calendar, int day)
{
    // A number can stand on a hidden cell too, so visibility is checked along with the label. Null
    // means the number is not shown.
    for (components::raw::ICalendarDate* cell : calendar.dayButtons())
        if (cell->label() == QString::number(day) && cell->element().isVisible())
            return &cell->element();
    return nullptr;
}

TEST_F(FieldScreenTest, TodayThenDoneSetsTheDueDayAndMarksTheTaskProcessed)
{
    load([](model::Task& task) { task.setLocalDueDate(localDay(2026, 3, 19)); });
    auto& screen = show<DueDateEdit>();
    EXPECT_EQ(screen.calendar()->selectedDate(), localDay(2026, 3, 19));
    tap(*screen.todayButton());
    done(screen);
    // The clock stands at noon on 10 March, and the task gets the bare day, in place of the 19th
    // it started with.
    EXPECT_EQ(presenter.task()->localDueDate(), localDay(2026, 3, 10));
    EXPECT_TRUE(presenter.task()->isProcessed());
    EXPECT_EQ(journal.lines, Lines{"GO_BACK"});
}

TEST_F(FieldScreenTest, ClearThenDoneRemovesTheDueDayAndTheRowShowsNone)
{
    load([](model::Task& task) { task.setLocalDueDate(localDay(2026, 3, 19)); });
    auto& screen = show<DueDateEdit>();
    EXPECT_EQ(menu.row(8)->value(), "Mar 19");
    tap(*screen.clearButton());
    done(screen);
    EXPECT_FALSE(presenter.task()->localDueDate());
    // A missing date is shown as a dash between blanks, not as an empty value.
    EXPECT_EQ(menu.row(8)->value(), " - ");
}

// Done counts as a decision even when nothing was changed: the 21st stays and the task becomes
// processed.
TEST_F(FieldScreenTest, DoneWithoutTouchingKeepsTheShownDayAndStillMarksProcessed)
{
    load([](model::Task& task) { task.setLocalScheduleDate(localDay(2026, 3, 21)); });
    auto& screen = show<ScheduleEdit>();
    done(screen);
    EXPECT_EQ(presenter.task()->localScheduleDate(), localDay(2026, 3, 21));
    EXPECT_TRUE(presenter.task()->isProcessed());
}

TEST_F(FieldScreenTest, TheNextMonthsFifteenthShowsOnTheRow)
{
    load([](model::Task&) {});
    auto& screen = show<DueDateEdit>();
    // The task has no due date, so the calendar starts at the clock's month, March, and one step
    // forward is April.
    tap(*screen.calendar()->nextMonthBtn());
    const platform::ui::LightElement* fifteenth = dayCell(*screen.calendar(), 15);
    ASSERT_TRUE(fifteenth);
    tap(*fifteenth);
    done(screen);
    EXPECT_EQ(menu.row(8)->value(), "Apr 15");
}

TEST_F(FieldScreenTest, CancelOnADateDropsTheChoice)
{
    load([](model::Task& task) { task.setLocalDueDate(localDay(2026, 3, 19)); });
    auto& screen = show<DueDateEdit>();
    tap(*screen.clearButton());
    cancel(screen);
    EXPECT_EQ(presenter.task()->localDueDate(), localDay(2026, 3, 19));
    // Cancel also puts the calendar back to the task's day, so the cleared choice does not linger
    // on a screen that is used again.
    EXPECT_EQ(screen.calendar()->selectedDate(), localDay(2026, 3, 19)) << "shown again";
    EXPECT_FALSE(presenter.task()->isProcessed());
}

TEST_F(FieldScreenTest, TheFlagGridReadsBlueGreenYellowNone)
{
    load([](model::Task& task) { task.setFlag(0); });
    auto& screen = show<FlagEdit>();
    // The position in the grid and the code differ: index 0 is code 1, and code 0 sits last. A
    // task without a flag therefore selects index 3 rather than nothing.
    EXPECT_EQ(screen.codes(), (std::vector<std::uint32_t>{1, 2, 3, 0}));
    EXPECT_TRUE(dynamic_cast<components::ToggleTileGroup*>(screen.toggleBar()));
    EXPECT_EQ(screen.toggleBar()->selectedIndex(), 3);
}

// Done hands over the selected toggle's code, or 0 with none selected; tapping the
// selected toggle clears it.
TEST_F(FieldScreenTest, ToggleScreensSaveTheSelectedCodeOrNone)
{
    struct Case
    {
        const char* name;
        std::function<TaskToggleEdit&()> show;
        std::function<void(model::Task&)> start;
        // An index into the toggles, while `saved` is the code expected in the task.
        int tapped;
        std::function<std::uint32_t(const model::Task&)> read;
        std::uint32_t saved;
    };
    // Flag 2 selects index 1, so tapping index 1 clears it and saves 0, while tapping index 2
    // saves code 3. Energy 2 also sits at index 1, and index 0 gives code 1. For time, index 2
    // gives code 3.
    const std::vector<Case> cases = {
        {"flag cleared", [this]() -> TaskToggleEdit& { return show<FlagEdit>(); }, [](model::Task& t) { t.setFlag(2); },
         1, [](const model::Task& t) { return t.flag(); }, 0},
        {"flag yellow", [this]() -> TaskToggleEdit& { return show<FlagEdit>(); }, [](model::Task& t) { t.setFlag(2); },
         2, [](const model::Task& t) { return t.flag(); }, 3},
        {"energy cleared", [this]() -> TaskToggleEdit& { return show<EnergyEdit>(); },
         [](model::Task& t) { t.setEnergy(2); }, 1, [](const model::Task& t) { return t.energy(); }, 0},
        {"energy low", [this]() -> TaskToggleEdit& { return show<EnergyEdit>(); },
         [](model::Task& t) { t.setEnergy(2); }, 0, [](const model::Task& t) { return t.energy(); }, 1},
        {"time long", [this]() -> TaskToggleEdit& { return show<TimeEditOptions>(); },
         [](model::Task& t) { t.setTime(1); }, 2, [](const model::Task& t) { return t.time(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The task is loaded before the screen is made, so the screen opens on this case's values.
        load(c.start);
        TaskToggleEdit& screen = c.show();
        tap(*screen.toggleBar()->elements()[static_cast<std::size_t>(c.tapped)]);
        done(screen);
        EXPECT_EQ(c.read(*presenter.task()), c.saved);
        EXPECT_TRUE(presenter.task()->isProcessed());
        EXPECT_EQ(journal.lines, Lines{"GO_BACK"});
        // Taken off so that the next case starts with the menu alone and its taps cannot land on
        // an old screen.
        harness.stage().content().removeChild(&screen);
    }
}

TEST_F(FieldScreenTest, CustomOpensItsScreenAndStaysSelectedAlsoWhenTheTapClearedIt)
{
    // With 0 minutes the task has time code 1 and the tap selects Custom. With 90 it has code 4,
    // so Custom is already selected and the tap clears it; the screen must select it again and
    // still ask for the wheels.
    for (std::uint32_t customMinutes : {0u, 90u}) {
        SCOPED_TRACE(customMinutes);
        load([customMinutes](model::Task& task) {
            task.setTime(customMinutes ? 4 : 1);
            task.setCustomTime(customMinutes);
        });
        auto& screen = show<TimeEditOptions>();
        tap(*screen.toggleBar()->elements()[3]);
        EXPECT_EQ(journal.lines, Lines{"GO_TO time-edit-custom"});
        EXPECT_EQ(screen.toggleBar()->selectedIndex(), TimeEditOptions::CUSTOM_INDEX);
        harness.stage().content().removeChild(&screen);
    }
}

// The custom screen confirms the pending minutes; Done on the options with Custom
// selected then saves code 4 with them.
TEST_F(FieldScreenTest, CustomTimeConfirmsThePendingMinutes)
{
    load([](model::Task& task) {
        task.setTime(4);
        task.setCustomTime(45);
    });
    auto& options = show<TimeEditOptions>();
    // Shown after the options and so on top of them, which is why the first taps reach the custom
    // screen.
    auto& custom = show<TimeEditCustom>();
    cancel(custom);
    EXPECT_EQ(journal.lines, Lines{"GO_BACK"});
    done(custom);
    EXPECT_EQ(presenter.pendingCustomTime(), 45u);
    // The custom screen has to go before the options' Done can be tapped. The journal is cleared
    // as well, because it holds the requests from both Cancel and Done by now.
    harness.stage().content().removeChild(&custom);
    journal.lines.clear();
    done(options);
    EXPECT_EQ(presenter.task()->time(), 4u);
    EXPECT_EQ(presenter.task()->customTime(), 45u);
    // The row is compared with the presenter's own label, so the test does not depend on its
    // wording.
    EXPECT_EQ(menu.row(4)->value(), QString::fromStdString(presenter.timeLabel()));
    EXPECT_EQ(journal.lines, Lines{"GO_BACK"});
}

TEST_F(FieldScreenTest, TheTitleKeepsItsBlanksUntilTheMenusDoneAndNotesAreTrimmedAtOnce)
{
    load([](model::Task& task) { task.setTitle(std::string("Buy milk")); });
    auto& notes = show<NotesEdit>();
    // Blanks at both ends and a line break: all of them must be gone as soon as the notes are
    // confirmed.
    notes.input()->setText("  ask for the oat one \n");
    done(notes);
    EXPECT_EQ(presenter.task()->description(), "ask for the oat one");
    harness.stage().content().removeChild(&notes);

    auto& title = show<TitleEdit>();
    EXPECT_EQ(title.input()->text(), "Buy milk");
    title.input()->setText("Buy oat milk  ");
    done(title);
    // The two blanks at the end are still there in the working copy; the menu's Done is the step
    // that removes them.
    EXPECT_EQ(presenter.task()->title(), "Buy oat milk  ");
    harness.stage().content().removeChild(&title);
    // A frame passes after the title screen is removed, so the menu is up to date before its
    // button is tapped.
    harness.advanceFrames(1);
    tap(*menu.topBar()->rightButton());
    EXPECT_EQ(presenter.task()->title(), "Buy oat milk");
}

TEST_F(FieldScreenTest, CancelOnTheTitleShowsTheWorkingCopyAgainAndDropsTheKeyboard)
{
    load([](model::Task& task) { task.setTitle(std::string("Buy milk")); });
    auto& title = show<TitleEdit>();
    // The focus is set by hand, so the null focus checked after Cancel shows that Cancel gave it
    // up and not that it was never there.
    harness.stage().setFocus(title.input()->focusTarget());
    title.input()->setText("Something else");
    cancel(title);
    // The field itself must return to the task's title, not just the task stay unchanged, as the
    // same screen may be shown again.
    EXPECT_EQ(title.input()->text(), "Buy milk");
    EXPECT_EQ(presenter.task()->title(), "Buy milk");
    EXPECT_EQ(harness.stage().focus(), nullptr);
    EXPECT_EQ(journal.lines, Lines{"GO_BACK"});
}

} // namespace
} // namespace tivora::ui::views
