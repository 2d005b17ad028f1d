/*
 * Shows single screens of the app at several densities and writes a picture of each.
 * OnePhoneScreen starts the app with the given screen as its main view; a test then fills the
 * screen's model, checks the top bar and calls picture, which lets frames pass before it renders.
 * The pictures are only written here, not compared, so the assertions cover the bars, the models
 * and the types of the screens.
 */
#include <QImage>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "components/raw/TopBarBase.h"
#include "events/InjectionEvent.h"
#include "model/vos/Notification.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Offscreen.h"
#include "support/ui/Shots.h"
#include "ui/views/menu/Menu.h"
#include "ui/views/notifications/NotificationsMain.h"
#include "ui/views/notifications/NotificationsMainPresenter.h"
#include "ui/views/preferences/PreferencesAbout.h"
#include "ui/views/preferences/PreferencesMain.h"
#include "ui/views/preferences/PreferencesMenu.h"

namespace tivora::ui::views {
namespace {

using ::tivora::testing::ui::writeShot;

// The real app at a density with one screen as its main view.
template <typename Screen> class OnePhoneScreen
{
public:
    explicit OnePhoneScreen(int dpi) : phone(dpi)
    {
        // The clock is fixed before the app starts, so whatever depends on the current time looks
        // the same on every run.
        phone.harness.loop().setWallClock(platform::date::fromLocalFields({2026, 3, 10, 10, 0, 0, 0}));
        app::PhoneSettings settings;
        // The content is given as a factory because the screen can only be made once the app is
        // starting; it is fetched from the root afterwards.
        settings.content = [] { return std::make_unique<Screen>(); };
        phone.start(std::move(settings));
        // The cast gives null if the root holds another type of view.
        screen = dynamic_cast<Screen*>(phone.root->content());
        phone.harness.advanceFrames(2);
    }
    QImage picture()
    {
        // Frames run first so that changes made to the model since the last picture are laid out
        // before rendering.
        phone.harness.advanceFrames(2);
        return platform::ui::renderToImage(phone.stage(), phone.stage().size());
    }

    app::testing::PhoneFixture phone;
    // Points into the view tree held by phone and does not own the screen.
    Screen* screen = nullptr;
};

// Every bar is as high as its style's minimum height, across the whole screen.
void expectFullBar(components::raw::TopBarBase& bar, double width)
{
    EXPECT_DOUBLE_EQ(bar.getLayoutBoundsHeight(), bar.getPreferredBoundsHeight());
    // Without this, a bar that collapsed to 0 with a preferred height of 0 would pass the equality
    // above.
    EXPECT_GT(bar.getLayoutBoundsHeight(), 0);
    EXPECT_DOUBLE_EQ(bar.getLayoutBoundsWidth(), width);
    EXPECT_DOUBLE_EQ(bar.y(), 0);
}

// The parameter is the density in dots per inch.
class ScreenPictures : public ::testing::TestWithParam<int>
{};

// The main menu with counters: open tasks, overdue ones beside them, and the
// Notifications row's unread entries with its errors.
TEST_P(ScreenPictures, MainMenu)
{
    OnePhoneScreen<Menu> phone(GetParam());
    ASSERT_TRUE(phone.screen && phone.screen->model());
    auto rows = phone.screen->model()->menuItems();
    // The indexes are row positions in the menu. Row 1 gets both a count of 5 and an alert count
    // of 2, row 4 only an alert, and row 10 a three-digit count to show a wide badge. Rows left
    // out, such as 3, stay without a counter.
    rows->getItemAt(0)->setCount(3);
    rows->getItemAt(1)->updateConters(5, 2);
    rows->getItemAt(2)->setCount(12);
    rows->getItemAt(4)->setCountAlert(1);
    rows->getItemAt(5)->setCount(8);
    rows->getItemAt(8)->updateConters(1, 2);
    rows->getItemAt(10)->setCount(140);
    expectFullBar(*phone.screen->topBar(), phone.phone.stage().stageWidth());
    writeShot("ScreenPictures", "menu", GetParam(), phone.picture());
}

// The activity list with an unread error, unread entries of every kind and read ones.
TEST_P(ScreenPictures, Activity)
{
    OnePhoneScreen<NotificationsMain> phone(GetParam());
    // The screen is the main view itself and never slides in, so the test sends the event that
    // gives it its presenter.
    events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
    phone.screen->dispatchEvent(injection);
    // Runs what the injection started to its end before the test puts in its own list.
    phone.phone.harness.loop().runUntilIdle();
    ASSERT_TRUE(phone.screen->model());
    struct Entry
    {
        const char* type;
        const char* title;
        const char* description;
        bool read;
        platform::date::CalendarFields created;
    };
    // The ages are spread around the fixed clock: 48 minutes, the day before, five days, eleven
    // days, the previous year and a much earlier year. The picture thus shows how dates of
    // different ages are written, and the long title how the row copes with it.
    const Entry entries[] = {
        {"ERROR_LOGIN", "Sign-in failed", "Check your email and password", false, {2026, 3, 10, 9, 12, 0, 0}},
        {"TASK_ADDED",
         "Buy milk and bread for the weekend breakfast",
         "Added by Ann",
         false,
         {2026, 3, 9, 18, 0, 0, 0}},
        {"TASK_COMPLETED", "Call the plumber", "Completed by Ann", false, {2026, 3, 5, 8, 0, 0, 0}},
        {"TASK_UPDATED", "Renew passport", "Due date changed", true, {2026, 2, 27, 8, 0, 0, 0}},
        {"TASK_DELETED", "Old shopping list", "Moved to the trash", true, {2025, 12, 30, 8, 0, 0, 0}},
        {"TASK_UNCOMPLETED", "Water the plants", "Opened again", true, {2011, 3, 5, 8, 0, 0, 0}},
    };
    auto items = std::make_shared<NotificationsMainPresenter::Items>();
    for (const Entry& e : entries) {
        auto entry = std::make_shared<model::Notification>();
        entry->setType(std::string(e.type));
        entry->setTitle(std::string(e.title));
        entry->setDescription(std::string(e.description));
        entry->setIsRead(e.read);
        entry->setCreatedOn(platform::date::fromLocalFields(e.created));
        items->addItem(entry);
    }
    phone.screen->model()->setItems(items);
    expectFullBar(*phone.screen->topBar(), phone.phone.stage().stageWidth());
    writeShot("ScreenPictures", "activity", GetParam(), phone.picture());

    // An empty list is not the same as null: the presenter shows its inline help for an empty list
    // and nothing for null.
    phone.screen->model()->setItems(std::make_shared<NotificationsMainPresenter::Items>());
    writeShot("ScreenPictures", "activity-empty", GetParam(), phone.picture());
}

// The settings menu, then the About screen slid in over it.
TEST_P(ScreenPictures, SettingsAndAbout)
{
    OnePhoneScreen<PreferencesMain> phone(GetParam());
    auto* menu = dynamic_cast<PreferencesMenu*>(phone.screen->elements().at(0));
    ASSERT_TRUE(menu);
    expectFullBar(*menu->topBar(), phone.phone.stage().stageWidth());
    writeShot("ScreenPictures", "settings", GetParam(), phone.picture());

    phone.screen->setSelectedChild("preferences-about");
    // Sixty frames give the slide time to end, so that the picture shows the About screen at rest.
    phone.phone.harness.advanceFrames(60);
    auto* about = dynamic_cast<PreferencesAbout*>(phone.screen->elements().at(1));
    ASSERT_TRUE(about);
    EXPECT_EQ(phone.screen->selectedElement(), about);
    expectFullBar(*about->topBar(), phone.phone.stage().stageWidth());
    writeShot("ScreenPictures", "about", GetParam(), phone.picture());
}

// Each test runs once per density, and the density is also passed to writeShot to tell the
// pictures of one screen apart.
INSTANTIATE_TEST_SUITE_P(Densities, ScreenPictures, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
