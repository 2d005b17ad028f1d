#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "business/SetupManager.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"
#include "platform/maps/EventMap.h"
#include "platform/maps/InstanceRegistry.h"
#include "platform/remote/HttpWorker.h"
#include "platform/runtime/Runtime.h"
#include "shell/CSSEmbeddedAsset.h"
#include "shell/Notices.h"
#include "sync/ServiceMonitor.h"

namespace tivora::shell {
class MainEventMap;
} // namespace tivora::shell

namespace tivora::app {

// Makes one of the maps that build or name screen classes, on the application
// dispatcher and the registry of shared instances.
using MapFactory = std::function<std::unique_ptr<platform::maps::EventMap>(platform::events::EventDispatcher&,
                                                                           platform::maps::InstanceRegistry&)>;

// The maps of the screens, one factory per place; an empty factory leaves an empty map
// in its place (the app without a window has none of them).
struct ScreenMaps
{
    MapFactory androidMap;
    MapFactory injectionEventMap;
    MapFactory phoneMap;
    MapFactory styleEventMap;
    MapFactory taskListInjectorsMap;
};

// What the app is built with: where the sync service answers, the key of the stored
// password, how the service's reachability is checked and how long a call may take,
// the screens' maps, and where the pictures the style sheet declares are looked up
// (none without a window: no icons).
struct ApplicationSettings
{
    std::string syncUrl;
    std::string passwordKey;
    sync::ServiceMonitorFactory monitors;
    platform::remote::HttpOptions clientOptions;
    ScreenMaps screenMaps;
    shell::CSSEmbeddedAsset::Lookup pictures;
};

// The app below its screens: the application dispatcher, the one shared instance of
// every class, and the eighteen event maps, created in the root's alphabetical order
// so that maps handling the same request run in that order. The host reports the app's
// life to it. The notices are where the maps show what changed; given none, the host
// puts them into the registry before the start.
class Application
{
public:
    Application(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop, ApplicationSettings settings,
                std::shared_ptr<shell::Notices> notices);
    // The same on a dispatcher the host made first (the stage's, which must exist before
    // the app); it outlives the app.
    Application(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop, ApplicationSettings settings,
                std::shared_ptr<shell::Notices> notices, platform::events::EventDispatcher& dispatcher);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Checks the database and builds every store and manager ("preinitialize"), runs
    // `createContent` (the screens, which take their data as they are shown), then
    // starts the data ("applicationComplete"): the main menu current, the user loaded,
    // the counters requested, the midnight timer armed. Their answers come through the
    // run loop. When the database cannot be used nothing starts, no content is made and
    // the check's `error` says why.
    const business::SetupResult& start(const std::function<void()>& createContent = {});
    // The app came back to the foreground, or went to the background.
    void activate();
    void deactivate();

    platform::events::EventDispatcher& dispatcher() { return dispatcher_; }
    platform::maps::InstanceRegistry& registry() { return registry_; }
    template <typename T> T& get() { return registry_.get<T>(); }
    // The event map of class `M`; none when the app has no such map.
    template <typename M> M* map() const
    {
        for (const auto& created : maps_)
            if (auto* found = dynamic_cast<M*>(created.map.get()))
                return found;
        return nullptr;
    }
    // The names of the maps, in the order they were created.
    std::vector<std::string> mapNames() const;

private:
    struct CreatedMap
    {
        std::string name;
        std::unique_ptr<platform::maps::EventMap> map;
    };

    Application(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop, ApplicationSettings settings,
                std::shared_ptr<shell::Notices> notices, platform::events::EventDispatcher* dispatcher);
    void add(std::string name, std::unique_ptr<platform::maps::EventMap> map);
    void add(std::string name, const MapFactory& factory);
    void announce(const char* type);

    std::unique_ptr<platform::events::EventDispatcher> ownDispatcher_;
    platform::events::EventDispatcher& dispatcher_;
    platform::maps::InstanceRegistry registry_;
    std::vector<CreatedMap> maps_;
    shell::MainEventMap* main_ = nullptr;
};

} // namespace tivora::app
