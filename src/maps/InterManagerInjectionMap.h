#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::maps {

// The state of managers bound into the managers that need it, as each target is built:
// the user, the current section and the grouping indexes into the global state and the
// tasks manager, the grouping lists and the user's registration into the menu model,
// the user into the preferences manager, the preferences manager and then the user into
// the sync engine, and the current section into the notifications manager. Reading the grouping indexes here is what
// loads the groupings at start-up; delivering the user is what loads the preferences and runs the sync engine's first
// check. Every source must be built before its target.
class InterManagerInjectionMap : public platform::maps::EventMap
{
public:
    InterManagerInjectionMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);

private:
    void injectIntoGlobalState();
    void injectIntoTasksManager();
    void injectIntoMenuModel();
    void injectIntoSyncManager();
    void injectIntoPreferencesManager();
    void injectIntoNotificationsManager();
};

} // namespace tivora::maps
