#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "components/raw/TopBarMain.h"
#include "events/NavigationEvent.h"
#include "events/TaskEvent.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/ItemList.h"
#include "shell/GlobalStateManager.h"
#include "shell/MenuPresenter.h"
#include "support/ui/Finger.h"
#include "ui/renderers/Counter.h"
#include "ui/renderers/MobileMenuRenderer.h"
#include "ui/views/Journal.h"
#include "ui/views/menu/Menu.h"

namespace tivora::ui::views {
namespace {

using renderers::MobileMenuRenderer;

// The real app on a phone stage whose main view is the main menu.
class MainMenu : public ::testing::Test
{
protected:
    MainMenu()
    {
        app::PhoneSettings settings;
        settings.content = [] { return std::make_unique<Menu>(); };
        phone.start(std::move(settings));
        menu = dynamic_cast<Menu*>(phone.root->content());
        phone.harness.advanceFrames(2);
        journal.hearRequests(
            phone.app().dispatcher(),
            {events::NavigationEvent::GO_TO, events::NavigationEvent::SWITCH_MENU, events::TaskEvent::SELECT});
        selected = phone.app().dispatcher().listen(events::TaskEvent::SELECT, [this](platform::events::Event& event) {
            selectedTask = platform::events::as<events::TaskEvent>(event).task;
        });
    }

    MobileMenuRenderer& row(int index)
    {
        return *dynamic_cast<MobileMenuRenderer*>(menu->menu()->dataGroup()->rendererAt(index));
    }
    void tap(platform::ui::DisplayObject& target)
    {
        const QPointF centre = target.localToGlobal(QPointF(target.width() / 2, target.height() / 2));
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(centre);
        finger.release(centre);
        phone.harness.loop().runUntilIdle();
    }
    void tapRow(int index)
    {
        MobileMenuRenderer& shown = row(index);
        const QPointF centre =
            shown.localToGlobal(QPointF(shown.getLayoutBoundsWidth() / 2, shown.getLayoutBoundsHeight() / 2));
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(centre);
        finger.release(centre);
        phone.harness.loop().runUntilIdle();
    }

    app::testing::PhoneFixture phone{160};
    Menu* menu = nullptr;
    testing::Journal journal;
    std::shared_ptr<model::Task> selectedTask;
    platform::events::Subscription selected;
};

// At its creation the menu takes the shared presenter and shows its thirteen rows,
// with no counter while every count is 0.
TEST_F(MainMenu, ShowsTheThirteenEntriesOfTheSharedPresenter)
{
    ASSERT_TRUE(menu);
    ASSERT_TRUE(menu->model());
    EXPECT_EQ(menu->model(), phone.app().registry().find<shell::MenuPresenter>());
    EXPECT_EQ(menu->topBar()->title(), "Tivora");
    ASSERT_TRUE(menu->menu()->dataProvider());
    ASSERT_EQ(menu->menu()->dataProvider()->length(), 13u);
    const char* labels[] = {"INBOX", "TODAY",         "NEXT",     "FUTURE",     "WAITING", "PROJECTS", "CONTEXTS",
                            "TAGS",  "NOTIFICATIONS", "ARCHIVES", "BACKBURNER", "TRASH",   "SEARCH"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(row(i).textDisplay()->text(), labels[i]);
        EXPECT_EQ(row(i).counter(), nullptr) << labels[i];
        EXPECT_NE(row(i).icon(), nullptr) << labels[i];
    }
}

// A tap on a row goes to its entry and switches to the main menu; Projects opens the
// project sub-menu, not a list; the same row tapped again goes there again.
TEST_F(MainMenu, TappingARowGoesToItsEntry)
{
    tapRow(1);
    tapRow(5);
    tapRow(5);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"GO_TO today", "SWITCH_MENU menu-main", "GO_TO menu-projects",
                                        "SWITCH_MENU menu-main", "GO_TO menu-projects", "SWITCH_MENU menu-main"}));
    const auto& section = phone.app().get<shell::GlobalStateManager>().currentSection();
    ASSERT_TRUE(section && section->id());
    EXPECT_EQ(*section->id(), "menu-projects");
    EXPECT_FALSE(row(5).pressed()) << "the press cover goes with the finger";
}

// The settings button opens the settings on their menu; the add button the editor on a
// new, empty Inbox task.
TEST_F(MainMenu, BarButtonsOpenTheSettingsAndANewInboxTask)
{
    ASSERT_TRUE(menu->topBar()->leftButton());
    tap(*menu->topBar()->leftButton());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"GO_TO preferences-content"}));

    journal.lines.clear();
    tap(*menu->topBar()->rightButton());
    // The editor is opened as the task is chosen.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"GO_TO task-edit-main", "TaskEvent.SELECT "}));
    ASSERT_TRUE(selectedTask);
    EXPECT_FALSE(selectedTask->title().has_value() && !selectedTask->title()->empty());
    EXPECT_FALSE(selectedTask->isToday());
    EXPECT_FALSE(selectedTask->isProcessed()) << "an Inbox task";
    EXPECT_EQ(phone.app().get<shell::GlobalStateManager>().editableTask(), selectedTask);
}

// The counters follow the menu model at once: a count shows a badge, the Notifications
// row's errors the error badge.
TEST_F(MainMenu, CountersFollowTheMenuModel)
{
    auto rows = menu->model()->menuItems();
    rows->getItemAt(0)->setCount(4);
    rows->getItemAt(8)->updateConters(1, 2);
    ASSERT_NE(row(0).counter(), nullptr);
    EXPECT_EQ(row(0).counter()->normalNumber()->text(), "4");
    ASSERT_NE(row(8).counter(), nullptr);
    EXPECT_EQ(row(8).counter()->alertStyleName(), "counterError");
    rows->getItemAt(0)->setCount(0);
    EXPECT_EQ(row(0).counter(), nullptr);
}

} // namespace
} // namespace tivora::ui::views
