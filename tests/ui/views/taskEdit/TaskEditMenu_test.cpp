#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NavigationEvent.h"
#include "events/TaskEvent.h"
#include "model/vos/Task.h"
#include "support/ui/EditorScreens.h"
#include "support/ui/StageHarness.h"
#include "ui/model/Section.h"
#include "ui/views/Journal.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {
namespace {

using testing::Journal;
using ::tivora::testing::ui::EditorScreens;
using ::tivora::testing::ui::StageHarness;
using Lines = std::vector<std::string>;

// The menu alone on a stage tall enough for all ten rows, with the real presenter and
// a journal of the requests that reach the application dispatcher.
class TaskEditMenuTest : public ::testing::Test
{
protected:
    TaskEditMenuTest()
    {
        journal.hearRequests(harness.application(), {events::NavigationEvent::GO_BACK, events::NavigationEvent::GO_TO,
                                                     events::TaskEvent::ADD, events::TaskEvent::SAVE});
    }
    // Loads a task (stored when it has an id) coming from the list `section`.
    void open(std::optional<std::string> id, std::optional<std::string> section = std::nullopt, std::string item = {})
    {
        auto task = std::make_shared<model::Task>();
        task->setTitle(std::string("Water the plants"));
        if (id)
            task->setId(*id);
        if (section)
            presenter.setCurrentSection(item.empty() ? std::make_shared<Section>(*section)
                                                     : std::make_shared<Section>(*section, item));
        presenter.setTask(task);
        harness.advanceFrames(1);
        journal.lines.clear();
    }
    void tap(const platform::ui::DisplayObject& target) { EditorScreens::tap(harness, target); }

    StageHarness harness{160, QSize(320, 800)};
    TaskEditPresenter& presenter = EditorScreens::presenter(harness);
    TaskEditMenu& menu = EditorScreens::show(harness, std::make_unique<TaskEditMenu>());
    Journal journal;
};

TEST_F(TaskEditMenuTest, EachRowGoesToItsScreen)
{
    const char* const screens[TaskEditMenu::ROWS] = {
        "title-edit",  "projects-edit-list", "context-edit-list", "edit-tags",     "time-edit-options",
        "energy-edit", "flag-edit",          "notes-edit",        "due-date-edit", "schedule-edit"};
    open("t1");
    for (int i = 0; i < TaskEditMenu::ROWS; ++i) {
        SCOPED_TRACE(screens[i]);
        journal.lines.clear();
        tap(*menu.row(i));
        EXPECT_EQ(journal.lines, Lines{std::string("GO_TO ") + screens[i]});
    }
}

// A new task from a project's own list gets no project choice, one from Next or a
// Future day no schedule date: the row is faded and a tap on it sends nothing.
TEST_F(TaskEditMenuTest, ADisabledRowIsFadedAndSendsNothing)
{
    struct Case
    {
        const char* section;
        const char* item;
        int disabledRow;
    };
    for (const Case& c : {Case{"projects", "p1", 1}, Case{"next", "", 9}, Case{"future", "2026-03-12", 9}}) {
        SCOPED_TRACE(c.section);
        open(std::nullopt, c.section, c.item);
        for (int i = 0; i < TaskEditMenu::ROWS; ++i)
            EXPECT_EQ(menu.row(i)->enabled(), i != c.disabledRow) << i;
        EXPECT_DOUBLE_EQ(menu.row(c.disabledRow)->alpha(), 0.5);
        tap(*menu.row(c.disabledRow));
        EXPECT_TRUE(journal.lines.empty());
    }
    // The same list, for a stored task: every row is enabled.
    open("t1", "projects", "p1");
    EXPECT_TRUE(menu.row(1)->enabled());
    EXPECT_DOUBLE_EQ(menu.row(1)->alpha(), 1);
}

TEST_F(TaskEditMenuTest, CancelOnlyStepsBackAndDoneSendsTheTaskOnceThenStepsBack)
{
    open("t1");
    presenter.task()->setTitle(std::string("  Water the plants  "));
    tap(*menu.topBar()->leftButton());
    EXPECT_EQ(journal.lines, Lines{"GO_BACK"});

    journal.lines.clear();
    tap(*menu.topBar()->rightButton());
    EXPECT_EQ(journal.lines, (Lines{"TaskEvent.SAVE Water the plants", "GO_BACK"}));

    open(std::nullopt);
    presenter.task()->setTitle(std::string(" "));
    tap(*menu.topBar()->rightButton());
    tap(*menu.topBar()->rightButton());
    EXPECT_EQ(journal.lines, (Lines{"TaskEvent.ADD -- Untitled --", "GO_BACK"}));
}

TEST_F(TaskEditMenuTest, TheRowsShowTheTaskAndFollowItsChanges)
{
    open(std::nullopt);
    presenter.task()->setTitle(std::string());
    presenter.setTask(presenter.task());
    EXPECT_EQ(menu.topBar()->title(), "New task");
    EXPECT_EQ(menu.row(8)->value(), " - ") << "no due date";
    EXPECT_EQ(menu.row(3)->value(), "") << "no tags";

    presenter.saveEnergy(3);
    EXPECT_EQ(menu.row(5)->value(), "High");
    presenter.saveFlag(0);
    EXPECT_EQ(menu.row(6)->value(), "");
    // Title and notes change the copy silently; the menu reads them when shown again.
    presenter.saveTitle("Buy milk");
    menu.setActive(true);
    EXPECT_EQ(menu.row(0)->value(), "Buy milk");
    EXPECT_EQ(menu.topBar()->title(), "Buy milk");
}

} // namespace
} // namespace tivora::ui::views
