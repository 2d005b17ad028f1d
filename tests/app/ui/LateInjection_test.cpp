/*
 * Checks when views on the stage are given their presenters, and that one presenter then serves
 * them all. The fixture starts the phone with an empty main view and adds ScreensMap on the app's
 * own dispatcher and registry. A test puts a view on the stage with show, dispatches an
 * InjectionEvent from it, and reads what the map's handlers wrote into the view's public fields.
 * Requests for the inbox are counted from the end of the start, because MenuPresenter is expected
 * to send one when it is built. The last test leaves the map aside and follows the back key
 * through section changes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "events/InjectionEvent.h"
#include "events/NavigationEvent.h"
#include "events/TaskCollectionEvent.h"
#include "platform/maps/EventMap.h"
#include "platform/ui/Shape.h"
#include "shell/GlobalStateManager.h"
#include "shell/MenuPresenter.h"
#include "shell/NavigationManager.h"
#include "shell/ui/PlaceholderMain.h"
#include "shell/ui/SystemEventManager.h"

namespace tivora::app::testing {
namespace {

using shell::MenuPresenter;

// Screens as the menus will be: a view that is given the shared menu presenter.
class TestMenu : public platform::ui::Shape
{
public:
    // Stays null until a ScreensMap handler writes it, so null means the view was not injected.
    // The view does not own the presenter.
    MenuPresenter* model = nullptr;
    // Counts handler runs, which shows a second row firing for the same view even when it would
    // set the same presenter.
    int given = 0;
    void announce()
    {
        events::InjectionEvent injection;
        dispatchEvent(injection);
    }
};
// Derives from TestMenu so that a row registered for the base class has the chance to fire for it
// as well.
class TestSubMenu final : public TestMenu
{};

// A presenter that hears one request, registered when it is built.
class TestPresenter : public platform::events::EventDispatcher
{
public:
    // The dispatcher is ignored: the presenter does not register itself, the injectInto row of
    // ScreensMap does that for it.
    explicit TestPresenter(platform::events::EventDispatcher&) {}
    void refresh(platform::events::Event&) { ++refreshed; }
    int refreshed = 0;
};
class TestListView final : public platform::ui::Shape
{
public:
    TestPresenter* model = nullptr;
};

// The rows the screens' maps will hold, added after the app's own maps.
class ScreensMap : public platform::maps::EventMap
{
public:
    ScreensMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
        : EventMap(dispatcher, registry)
    {
        // The handlers keep the address of what build returns, and the tests expect repeated calls
        // to return the same presenter.
        injectOnShow<TestMenu>([this](TestMenu& view) {
            view.model = &build<MenuPresenter>();
            ++view.given;
        });
        // The sub-menu needs a row of its own, since the row of its base class is not expected to
        // serve it.
        injectOnShow<TestSubMenu>([this](TestSubMenu& view) {
            view.model = &build<MenuPresenter>();
            ++view.given;
        });
        // If this ran again for a presenter already built, one REFRESH would raise its count by 2.
        injectInto<TestPresenter>(
            [this](TestPresenter& presenter) { listenOn(presenter, "TestEvent.REFRESH", &TestPresenter::refresh); });
        injectOnShow<TestListView>([this](TestListView& view) { view.model = &build<TestPresenter>(); });
    }
};

class LateInjectionOnStage : public ::testing::Test
{
protected:
    LateInjectionOnStage()
    {
        // An empty main view: the views under test are the only ones shown.
        PhoneSettings settings;
        settings.content = [] { return std::make_unique<shell::ui::PlaceholderMain>(); };
        phone.start(std::move(settings));
        // Has to follow start, because app() reads the root that start builds.
        map = std::make_unique<ScreensMap>(phone.app().dispatcher(), phone.app().registry());
        // Registered after start, so requests made while the app comes up are not counted.
        inboxRequests = phone.app().dispatcher().listen(events::TaskCollectionEvent::GET_INBOX,
                                                        [this](platform::events::Event&) { ++inboxAsked; });
    }
    // The stage takes ownership; the reference stays good while the view remains its child.
    template <typename V> V& show(std::unique_ptr<V> view)
    {
        V& shown = *phone.stage().content().addChild(std::move(view));
        return shown;
    }
    void announce(platform::ui::DisplayObject& view)
    {
        events::InjectionEvent injection;
        view.dispatchEvent(injection);
    }

    // Declared first so that it is destroyed last: the map and the subscription go before the app
    // whose dispatcher they use.
    PhoneFixture phone;
    std::unique_ptr<ScreensMap> map;
    int inboxAsked = 0;
    platform::events::Subscription inboxRequests;
};

TEST_F(LateInjectionOnStage, AViewNeverShownGetsNoPresenterAndItsListIsNotAsked)
{
    auto& menu = show(std::make_unique<TestMenu>());
    // Gives a presenter that came merely from adding or drawing the view the time to appear.
    phone.harness.advanceFrames(3);
    EXPECT_EQ(menu.model, nullptr);
    EXPECT_FALSE(phone.app().registry().find<MenuPresenter>());
    EXPECT_EQ(inboxAsked, 0);
}

TEST_F(LateInjectionOnStage, TheMenuBuildsItsPresenterWhichAsksForTheInboxOnce)
{
    auto& menu = show(std::make_unique<TestMenu>());
    announce(menu);
    ASSERT_TRUE(menu.model);
    // Read before the loop runs, so the request must go out during the announcement itself; the
    // same check after the loop shows that no later one follows.
    EXPECT_EQ(inboxAsked, 1);
    phone.harness.loop().runUntilIdle();
    auto& model = phone.app().get<shell::NavigationManager>();
    EXPECT_EQ(menu.model->menuItems(), model.menuItems()) << "bound before the view was given it";
    EXPECT_EQ(inboxAsked, 1);
}

TEST_F(LateInjectionOnStage, TwoViewsShareOnePresenterBoundOnce)
{
    auto& menu = show(std::make_unique<TestMenu>());
    auto& projects = show(std::make_unique<TestSubMenu>());
    announce(menu);
    announce(projects);
    EXPECT_EQ(menu.model, projects.model);
    // The count would be 2 if the TestMenu row also fired for the derived class.
    EXPECT_EQ(projects.given, 1) << "a sub-menu gets the lists of its own class only";
    int changes = 0;
    auto counted = menu.model->listen(MenuPresenter::MENU_ITEMS_CHANGED, [&changes](auto&) { ++changes; });
    auto& model = phone.app().get<shell::NavigationManager>();
    // Setting the same items again still has to notify. With one binding per view the two views
    // would make this 2 changes.
    model.setMenuItems(model.menuItems());
    EXPECT_EQ(changes, 1) << "one binding, however many views";
    EXPECT_EQ(inboxAsked, 1);
}

TEST_F(LateInjectionOnStage, AViewAnnouncedTwiceKeepsOnePresenterAndListener)
{
    auto& list = show(std::make_unique<TestListView>());
    announce(list);
    TestPresenter* first = list.model;
    announce(list);
    ASSERT_TRUE(first);
    EXPECT_EQ(list.model, first);
    platform::events::Event refresh("TestEvent.REFRESH");
    // One event tells the listeners apart: a second one added by the second announcement would
    // leave refreshed at 2.
    phone.app().dispatcher().dispatchEvent(refresh);
    EXPECT_EQ(first->refreshed, 1);
}

TEST_F(LateInjectionOnStage, AViewOffTheStageIsNotInjected)
{
    TestMenu alone;
    // ScreensMap is already listening for this class, so the missing stage is what keeps the
    // presenter away.
    alone.announce();
    EXPECT_EQ(alone.model, nullptr);
}

TEST_F(LateInjectionOnStage, TheKeysFollowEverySectionChange)
{
    auto& keys = phone.app().get<shell::ui::SystemEventManager>();
    auto& state = phone.app().get<shell::GlobalStateManager>();
    EXPECT_TRUE(keys.exitApplicationOnBackKey());
    for (const char* id : {"inbox", "today"}) {
        events::NavigationEvent go(events::NavigationEvent::GO_TO, false, false, std::string(id));
        phone.app().dispatcher().dispatchEvent(go);
        EXPECT_FALSE(keys.exitApplicationOnBackKey()) << id;
    }
    // The path is first screen, inbox, today. The first step back lands on inbox, where back must
    // still not exit; the second reaches the first screen, where it must.
    state.goBack();
    EXPECT_FALSE(keys.exitApplicationOnBackKey());
    state.goBack();
    EXPECT_TRUE(keys.exitApplicationOnBackKey());
}

} // namespace
} // namespace tivora::app::testing
