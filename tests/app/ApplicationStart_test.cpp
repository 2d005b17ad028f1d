#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ApplicationFixture.h"
#include "events/NavigationEvent.h"
#include "navigators/FakeNavigatorClient.h"
#include "platform/maps/EventMap.h"
#include "shell/GlobalStateManager.h"

namespace tivora::app {
namespace {

using testing::ApplicationTest;
using Names = std::vector<std::string>;

// A map in a screen map's place that notes, for each request to go somewhere, the id of
// the section that was current when it heard the request.
class NotingMap : public platform::maps::EventMap
{
public:
    NotingMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
              std::vector<std::optional<std::string>>& noted)
        : EventMap(dispatcher, registry)
    {
        on<events::NavigationEvent>(events::NavigationEvent::GO_TO, [this, &noted](events::NavigationEvent&) {
            const auto& current = get<shell::GlobalStateManager>().currentSection();
            noted.push_back(current ? current->id() : std::nullopt);
        });
    }
};

// The eighteen maps stand in alphabetical order, which is the order in which lists of
// several maps for one request run; the five screen maps hold their places empty when
// the app runs without a window.
TEST_F(ApplicationTest, CreatesTheEighteenMapsInOrder)
{
    start();

    EXPECT_EQ(app->mapNames(),
              (Names{"AndroidMap", "ContactsEventMap", "ContextsEventMap", "InjectionEventMap",
                     "InterManagerInjectionMap", "MainEventMap", "NavigationEventMap", "NotificationsEventMap",
                     "PhoneMap", "PreferencesEventMap", "ProjectsEventMap", "StatesEventMap", "StyleEventMap",
                     "SyncingEventMap", "TagsEventMap", "TaskListInjectorsMap", "TasksEventMap", "UsersEventMap"}));
}

// A screen map comes from its factory, in its own place: the phone map hears the
// start-up's request for the main menu after the navigation map made it current.
TEST_F(ApplicationTest, AScreenMapRunsInItsPlace)
{
    std::vector<std::optional<std::string>> noted;
    ScreenMaps screens;
    screens.phoneMap = [&noted](platform::events::EventDispatcher& dispatcher,
                                platform::maps::InstanceRegistry& registry) {
        return std::make_unique<NotingMap>(dispatcher, registry, noted);
    };

    start(std::move(screens));

    EXPECT_EQ(noted, (std::vector<std::optional<std::string>>{"main-view"}));
    EXPECT_NE(app->map<NotingMap>(), nullptr);
}

// The global state is the navigator with the app's navigation map: the main view's
// stack, registering once it exists, is told to show the main menu.
TEST_F(ApplicationTest, TheMainStackIsToldToShowTheMenu)
{
    start();
    navigators::testing::FakeNavigatorClient main("main", {"main-view", "inbox", "today"});

    main.setNavigatorManager(&app->get<shell::GlobalStateManager>());

    ASSERT_EQ(main.toldIds(), (std::vector<std::optional<std::string>>{"main-view"}));
    EXPECT_EQ(main.told.front().object, app->get<shell::GlobalStateManager>().currentSection().get());
}

// Coming back to the foreground runs the day-change check: on the same day nothing, on
// a later day the day's processing and the counters once.
TEST_F(ApplicationTest, ComingBackOnALaterDayRunsTheDayOnce)
{
    start();
    std::vector<std::string> heard;
    auto listener = app->dispatcher().listen(events::NavigationEvent::GET_STATS, [&](platform::events::Event& event) {
        const auto& section = platform::events::as<events::NavigationEvent>(event).section;
        heard.push_back(section ? section->toString() : "none");
    });

    app->deactivate();
    app->activate();
    loop.runUntilIdle();
    EXPECT_TRUE(heard.empty());

    loop.setWallClock(loop.now() + std::chrono::hours(24));
    app->deactivate();
    app->activate();
    app->activate();
    loop.runUntilIdle();
    // the eleven counters, then the Future strip the day change builds
    ASSERT_EQ(heard.size(), 23u);
    EXPECT_EQ(heard.front(), "today null");
    EXPECT_EQ(heard[11], "future PAST");
}

} // namespace
} // namespace tivora::app
