/*
 * Sets a task's custom time through the running phone app and checks that the minutes reach the
 * database and come back on the next visit. A view event opens the held task, then taps lead from
 * the menu's time row through the Custom toggle to three wheels. Done carries the minutes back the
 * same way, from the wheels to the options to the menu, and the stored row is read after that last
 * step. Every move must settle before the next tap or read, because the screens slide into place.
 */
#include <QPointF>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "business/TasksManager.h"
#include "components/ToggleGroup.h"
#include "components/raw/TopBarEdit.h"
#include "events/TaskEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "model/vos/lists/InboxList.h"
#include "support/FileQuery.h"
#include "support/ui/Finger.h"
#include "ui/views/taskEdit/EditorStandIn.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/TimeEditMain.h"
#include "ui/views/taskEdit/TimeEditOptions.h"
#include "ui/views/taskEdit/time/TimeEditCustom.h"
#include "widgets/Wheel.h"

namespace tivora::ui::views {
namespace {

using Lines = std::vector<std::string>;
using ::tivora::testing::ui::Finger;

// The phone's root with the real maps and the real editor on a database in a temporary
// folder, the task "Paint the fence" stored in the Inbox; everything is reached by
// touches.
class CustomTimeOnTheApp : public ::testing::TestWithParam<int>
{
protected:
    // The content factory goes into the settings before the start, and the cast then checks that
    // the root holds that editor. The task is added through the app's dispatcher, so it takes the
    // app's own path into storage.
    void SetUp() override
    {
        app::PhoneSettings settings;
        settings.content = [] { return std::make_unique<testing::EditorMain>(); };
        phone.start(std::move(settings));
        main = dynamic_cast<testing::EditorMain*>(phone.root->content());
        ASSERT_TRUE(main);
        auto task = std::make_shared<model::Task>();
        task->setTitle(std::string("Paint the fence"));
        events::TaskEvent add(events::TaskEvent::ADD, task);
        phone.app().dispatcher().dispatchEvent(add);
        phone.harness.loop().runUntilIdle();
        settle();
    }

    // Long enough for every slide on the way, each 0.7 s, and a wheel's settling.
    void settle() { phone.harness.advanceFrames(200); }

    // The first inboxTasks() call is made for its effect, and the loop then runs until idle. The
    // list searched is the one from the second call. Null comes back when no task has the title,
    // which open() asserts against.
    std::shared_ptr<model::Task> stored()
    {
        auto& tasks = phone.app().get<business::TasksManager>();
        tasks.inboxTasks();
        phone.harness.loop().runUntilIdle();
        for (const auto& task : *tasks.inboxTasks())
            if (task->title() == "Paint the fence")
                return task;
        return nullptr;
    }
    // As a tapped row does, on the held task (which leaves the Inbox once processed).
    void open()
    {
        // Looked up on the first visit and reused later, so the second visit opens the same object
        // whose customTime() the test has just checked.
        if (!held)
            held = stored();
        ASSERT_TRUE(held);
        events::TaskEvent view(events::TaskEvent::VIEW, held);
        phone.app().dispatcher().dispatchEvent(view);
        settle();
    }

    // A cast to a reference throws std::bad_cast on a mismatch, so a changed order of the editor's
    // elements ends the test here instead of giving a null to follow.
    TaskEditMenu& menu() { return dynamic_cast<TaskEditMenu&>(*main->editor().elements().at(0)); }
    TimeEditMain& timeStack()
    {
        for (auto* view : main->editor().elements())
            if (auto* stack = dynamic_cast<TimeEditMain*>(view))
                return *stack;
        throw std::logic_error("no time stack");
    }
    TimeEditOptions& options() { return dynamic_cast<TimeEditOptions&>(*timeStack().elements().at(0)); }
    TimeEditCustom& custom() { return dynamic_cast<TimeEditCustom&>(*timeStack().elements().at(1)); }
    std::string shownInEditor() { return main->editor().selectedElement()->name(); }
    std::string shownInTimeStack() { return timeStack().selectedElement()->name(); }

    void tapAt(QPointF point)
    {
        Finger finger(phone.harness);
        finger.press(point);
        finger.release(point, 60);
        phone.harness.loop().runUntilIdle();
        settle();
    }
    // The centre is worked out in the target's own coordinates and then mapped to global ones,
    // which tapAt() expects.
    void tap(const platform::ui::LightElement& target)
    {
        tapAt(target.localToGlobal(QPointF(target.getLayoutBoundsWidth() / 2, target.getLayoutBoundsHeight() / 2)));
    }
    // A top bar's button, inside the bar: the editor's Done button is taller than the
    // bar at the lower densities.
    void tapBar(const components::raw::TopBarEdit& bar, bool done)
    {
        const auto& button = done ? *bar.rightButton() : *bar.leftButton();
        // The button's top is mapped to global coordinates and then shifted to the bar's
        // mid-height. With a bar 80 high and a button at y -4, the shift is 40 + 4 = 44, which
        // lands 40 below the bar's top.
        tapAt(button.localToGlobal(QPointF(button.getLayoutBoundsWidth() / 2, 0)) +
              QPointF(0, bar.getLayoutBoundsHeight() / 2 - button.y()));
    }
    // Drags the wheel up by `rows` rows from its band, slowly, and lets it go at rest.
    void turn(widgets::Wheel& wheel, int rows)
    {
        const QRectF& band = wheel.selectionBand();
        Finger finger(phone.harness);
        finger.press(wheel.localToGlobal(band.center()));
        // The content follows the finger once it has moved the slop.
        const double travel = rows * wheel.rowStep() + platform::ui::Scroller::MIN_VERTICAL_SLOP;
        // The way is split into twenty equal moves. Negative y takes the finger up, which brings
        // later entries into the band: one row up from the first entry selects index 1.
        finger.moveBy({0, -travel / 20}, 20, 16);
        finger.release(finger.at(), 300);
        phone.harness.loop().runUntilIdle();
        settle();
    }
    Lines column(const std::string& sql)
    {
        // Reads the database file itself, so the check covers what was written and not what the
        // app holds in memory.
        return test::queryColumn(phone.folder.path() / "storage" / model::DatabaseSetup::DB_NAME, sql);
    }

    app::testing::PhoneFixture phone{GetParam()};
    // Borrowed from the phone's root, so it is valid as long as `phone` is.
    testing::EditorMain* main = nullptr;
    std::shared_ptr<model::Task> held;
};

TEST_P(CustomTimeOnTheApp, TheWheelsTurnedByTouchAreStoredAndShownAgain)
{
    open();
    ASSERT_EQ(shownInEditor(), model::NavigationSection::TASK_EDIT_MAIN);
    tap(*menu().row(4));
    ASSERT_EQ(shownInEditor(), model::NavigationSection::TIME_EDIT);
    tap(*options().toggleBar()->elements().at(TimeEditOptions::CUSTOM_INDEX));
    ASSERT_EQ(shownInTimeStack(), model::NavigationSection::TIME_EDIT_CUSTOM);
    widgets::TimePickerMobile& picker = *custom().picker();
    EXPECT_EQ(picker.selectedTime(), 0u);

    turn(*picker.days(), 1);
    turn(*picker.hours(), 2);
    // The minutes wheel goes in steps of five, so six rows up from 0 give 30 min.
    turn(*picker.minutes(), 6);
    EXPECT_EQ(picker.days()->selectedItem(), "1 day");
    EXPECT_EQ(picker.hours()->selectedItem(), "2 hours");
    EXPECT_EQ(picker.minutes()->selectedItem(), "30 min");
    // 1 day is 1440 minutes and 2 hours are 120, so with the 30 the sum is 1590.
    EXPECT_EQ(picker.selectedTime(), 1590u);

    tapBar(*custom().topBar(), true);
    EXPECT_EQ(shownInTimeStack(), model::NavigationSection::TIME_EDIT_OPTIONS);
    EXPECT_EQ(options().toggleBar()->selectedIndex(), TimeEditOptions::CUSTOM_INDEX);
    tapBar(*options().topBar(), true);
    EXPECT_EQ(shownInEditor(), model::NavigationSection::TASK_EDIT_MAIN);
    tapBar(*menu().topBar(), true);
    // The first number is the code for Custom, the second the minutes. Both are in the row once
    // the menu's Done has been tapped.
    EXPECT_EQ(column("SELECT time || ' ' || customTime FROM task"), Lines{"4 1590"});
    EXPECT_EQ(held->customTime(), 1590u);

    open();
    tap(*menu().row(4));
    // Custom is already selected on this visit, and the tap must open the wheels all the same.
    tap(*options().toggleBar()->elements().at(TimeEditOptions::CUSTOM_INDEX));
    ASSERT_EQ(shownInTimeStack(), model::NavigationSection::TIME_EDIT_CUSTOM);
    EXPECT_EQ(picker.selectedTime(), 1590u);
    // 1590 is split back into the wheels: 1440 for one day leaves 150, which is 2 hours and 30
    // minutes, and 30 / 5 is row 6.
    EXPECT_EQ(picker.days()->selectedIndex(), 1);
    EXPECT_EQ(picker.hours()->selectedIndex(), 2);
    EXPECT_EQ(picker.minutes()->selectedIndex(), 6);
}

// A turn given up with Cancel is not shown on the next visit: the screen shows the
// minutes last confirmed.
TEST_P(CustomTimeOnTheApp, ATurnGivenUpIsNotShownAgain)
{
    open();
    tap(*menu().row(4));
    tap(*options().toggleBar()->elements().at(TimeEditOptions::CUSTOM_INDEX));
    widgets::TimePickerMobile& picker = *custom().picker();
    turn(*picker.hours(), 3);
    tapBar(*custom().topBar(), true);
    tap(*options().toggleBar()->elements().at(TimeEditOptions::CUSTOM_INDEX));
    EXPECT_EQ(picker.selectedTime(), 180u);
    turn(*picker.days(), 2);
    // Two days are 2880 minutes, and the 180 confirmed before are still on the hours wheel, so the
    // sum is 3060.
    EXPECT_EQ(picker.selectedTime(), 3060u);
    tapBar(*custom().topBar(), false);
    EXPECT_EQ(shownInTimeStack(), model::NavigationSection::TIME_EDIT_OPTIONS);

    tap(*options().toggleBar()->elements().at(TimeEditOptions::CUSTOM_INDEX));
    // The 180 survives although the menu's Done was never tapped: confirming on the custom screen
    // is enough for the next visit.
    EXPECT_EQ(picker.selectedTime(), 180u);
    EXPECT_EQ(picker.days()->selectedIndex(), 0);
    EXPECT_EQ(picker.hours()->selectedIndex(), 3);
}

INSTANTIATE_TEST_SUITE_P(Densities, CustomTimeOnTheApp, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
