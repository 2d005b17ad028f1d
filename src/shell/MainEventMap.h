#pragma once

#include <string>

#include "business/SetupManager.h"
#include "platform/loop/RunLoop.h"
#include "platform/maps/EventMap.h"
#include "platform/runtime/Runtime.h"
#include "shell/CSSEmbeddedAsset.h"
#include "sync/ServiceMonitor.h"

namespace tivora::shell {

// The start-up. Before the content exists it checks the database and builds the one
// instance of every store, on the service the check returned, the navigation map, the
// picture lookup and every manager, each source of a manager binding before the manager
// that binds it. Once the content exists it makes the main menu the current section,
// loads the user and then runs the day's processing, asks for the menu counters and
// arms the midnight timer.
//
// The registry must hold shell::Notices; the maps that route the managers' requests are
// created before this one starts.
class MainEventMap : public platform::maps::EventMap
{
public:
    // `passwordKey` encrypts the stored password (a build setting); the sync engine
    // checks the service through monitors made by `monitors`; `pictures` finds the
    // pictures the style sheet declares (none without a window).
    MainEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
                 const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop, std::string passwordKey,
                 sync::ServiceMonitorFactory monitors, CSSEmbeddedAsset::Lookup pictures = {});

    // What the database check found; its `error` is set when the file cannot be used,
    // and then nothing else was built.
    const business::SetupResult& setup() const { return setup_; }

private:
    void buildSharedInstances();
    void buildStores();
    void buildManagers();
    void start();

    platform::events::EventDispatcher& dispatcher_;
    const platform::runtime::Runtime& runtime_;
    platform::loop::RunLoop& loop_;
    std::string passwordKey_;
    sync::ServiceMonitorFactory monitors_;
    CSSEmbeddedAsset::Lookup pictures_;
    business::SetupResult setup_;
    bool built_ = false;
};

} // namespace tivora::shell
