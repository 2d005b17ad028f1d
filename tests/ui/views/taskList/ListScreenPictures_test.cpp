/*
 * Renders whole task list screens on a simulated phone at several densities, checks where their
 * bars stand and writes a picture of each state. Each test builds a phone around one screen,
 * slides the screen in so that it has its presenter, and fills the store through a shared set of
 * tasks. A callback given by the test puts those tasks into the bucket the screen lists. The bars
 * are measured before the picture is written, and edit mode comes last because it changes the
 * layout.
 */
#include <QImage>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/constants/NavigationSection.h"
#include "support/ui/Shots.h"
#include "ui/views/taskList/ListPhone.h"
#include "ui/views/taskList/inbox/InboxListMain.h"
#include "ui/views/taskList/projects/ProjectTasks.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"
#include "ui/views/taskList/search/SearchMain.h"
#include "ui/views/taskList/today/TodayListMain.h"
#include "ui/views/taskList/trash/TrashMain.h"
#include "ui/views/taskList/waiting/WaitingMain.h"

namespace tivora::ui::views {
namespace {

using testing::ListPhone;
using ::tivora::testing::ui::writeShot;
using TaskFill = std::function<void(model::Task&)>;

constexpr const char* SUITE = "ListScreenPictures";

// The bars stand at the top, each as high as its style's minimum and as wide as the
// window.
void expectFullBars(TaskListScreen& screen, double width)
{
    // Running top edge: with a first bar 40 high, the second is expected at y 40, so a gap or an
    // overlap between the two fails.
    double y = 0;
    // Both pointers are cast to their common base because the braced list needs a single element
    // type.
    for (platform::ui::LightElement* bar : {static_cast<platform::ui::LightElement*>(screen.topBar()),
                                            static_cast<platform::ui::LightElement*>(screen.input())}) {
        // Screens without quick add or search, such as Waiting and Trash, have no input bar, and
        // then only the top bar is measured.
        if (!bar)
            continue;
        EXPECT_DOUBLE_EQ(bar->getLayoutBoundsHeight(), bar->getPreferredBoundsHeight());
        EXPECT_GT(bar->getLayoutBoundsHeight(), 0);
        EXPECT_DOUBLE_EQ(bar->getLayoutBoundsWidth(), width);
        EXPECT_DOUBLE_EQ(bar->y(), y);
        y += bar->getLayoutBoundsHeight();
    }
}

// Tasks of a working day: flags, due dates (one overdue, kept as UTC midnights) and
// notes.
void storeDay(ListPhone& phone, const TaskFill& where)
{
    struct Row
    {
        const char* title;
        std::uint32_t flag;
        // With nullopt the setter is not called, and the task keeps whatever due date the store
        // gave it.
        std::optional<platform::date::CalendarFields> due;
        const char* notes;
    };
    const Row rows[] = {
        {"Call the plumber about the kitchen sink", 1, platform::date::CalendarFields{2026, 3, 9, 0, 0, 0, 0}, nullptr},
        {"Buy milk", 0, std::nullopt, nullptr},
        {"Send the quarterly report to Ann", 3, platform::date::CalendarFields{2026, 3, 12, 0, 0, 0, 0},
         "Figures are in the shared folder"},
        {"Book the dentist", 2, std::nullopt, nullptr},
        {"Water the plants", 0, platform::date::CalendarFields{2026, 4, 15, 0, 0, 0, 0}, nullptr},
    };
    // The test's callback runs last, inside the fill function, so what it sets wins over the
    // fields of the row.
    for (const Row& r : rows)
        phone.store(r.title, [&](model::Task& task) {
            task.setFlag(r.flag);
            if (r.due)
                task.setDueDate(platform::date::fromUtcFields(*r.due));
            // A std::string must not be built from a null pointer, so rows without notes skip the
            // call.
            if (r.notes)
                task.setDescription(std::string(r.notes));
            where(task);
        });
}

class ListScreenPictures : public ::testing::TestWithParam<int>
{};

// The plain picture is taken first, then one row is ticked in edit mode, so the second picture
// shows both a ticked box and the bulk bar.
TEST_P(ListScreenPictures, TodayWithRowsAndInEditMode)
{
    ListPhone phone(ListPhone::of<TodayListMain>(), GetParam());
    phone.slideIn();
    storeDay(phone, [](model::Task& task) { task.setIsToday(true); });
    expectFullBars(*phone.screen, phone.phone.stage().stageWidth());
    writeShot(SUITE, "today", GetParam(), phone.picture());

    phone.tap(*phone.screen->topBar()->editButton());
    // The bar slides in, so its position below is only meaningful once the movement has been given
    // time to finish.
    phone.settle(60);
    // The cast is to a reference: a row of another kind throws std::bad_cast and fails the test
    // here.
    phone.tap(*dynamic_cast<TaskRendererNarrow&>(phone.row(1)).editCheckBox());
    const double height = phone.phone.stage().stageHeight();
    widgets::BaseEditBar& bar = *phone.screen->bulkBar();
    // The bar's lower left corner, taken to stage coordinates, has to fall exactly on the stage
    // height.
    EXPECT_DOUBLE_EQ(bar.localToGlobal(QPointF(0, bar.height())).y(), height) << "the bar stands on the bottom";
    writeShot(SUITE, "today-edit", GetParam(), phone.picture());
}

TEST_P(ListScreenPictures, TrashWithRows)
{
    ListPhone phone(ListPhone::of<TrashMain>(), GetParam());
    phone.slideIn();
    storeDay(phone, [](model::Task& task) { task.setIsDeleted(true); });
    expectFullBars(*phone.screen, phone.phone.stage().stageWidth());
    writeShot(SUITE, "trash", GetParam(), phone.picture());
    phone.tap(*phone.screen->topBar()->editButton());
    phone.settle(60);
    writeShot(SUITE, "trash-edit", GetParam(), phone.picture());
}

TEST_P(ListScreenPictures, Inbox)
{
    ListPhone phone(ListPhone::of<InboxListMain>(), GetParam());
    phone.slideIn();
    storeDay(phone, [](model::Task& task) { task.setIsProcessed(false); });
    expectFullBars(*phone.screen, phone.phone.stage().stageWidth());
    writeShot(SUITE, "inbox", GetParam(), phone.picture());
}

// Two separate phones: one shows Search before anything was searched, the other shows Waiting with
// nothing stored, so both lists have no rows.
TEST_P(ListScreenPictures, SearchBeforeAFirstSearchAndAnEmptyList)
{
    ListPhone search(ListPhone::of<SearchMain>(), GetParam());
    search.slideIn();
    expectFullBars(*search.screen, search.phone.stage().stageWidth());
    writeShot(SUITE, "search", GetParam(), search.picture());

    ListPhone waiting(ListPhone::of<WaitingMain>(), GetParam());
    waiting.slideIn();
    expectFullBars(*waiting.screen, waiting.phone.stage().stageWidth());
    writeShot(SUITE, "waiting-empty", GetParam(), waiting.picture());
}

TEST_P(ListScreenPictures, AProjectsTasks)
{
    ListPhone phone(ListPhone::of<ProjectTasks>(), GetParam());
    auto project = phone.storeProject("Kitchen renovation");
    // The id is dereferenced below, so the test stops here if storing gave the project none.
    ASSERT_TRUE(project->id());
    storeDay(phone, [&project](model::Task& task) { task.setProjectId(project->id()); });
    // The project is chosen before the slide-in, so the screen already has its project when it is
    // first shown.
    phone.go(model::NavigationSection::PROJECT_TASKS, *project->id());
    phone.slideIn();
    expectFullBars(*phone.screen, phone.phone.stage().stageWidth());
    writeShot(SUITE, "project", GetParam(), phone.picture());
}

// The parameter is the density given to both the phone and the picture writer; five tests at three
// densities make fifteen runs.
INSTANTIATE_TEST_SUITE_P(Densities, ListScreenPictures, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
