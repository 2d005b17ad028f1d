#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/binding/Binding.h"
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
    // Sets the target through `setter` with what `read` gives: now, and again on every
    // `changeEvent` of `source`. For sources whose getter does more than read a
    // property (it may start a load, or the value is no property at all).
    template <typename Read, typename Setter>
    void follow(platform::events::EventDispatcher& source, const std::string& changeEvent, Read read, Setter setter)
    {
        followed_.emplace_back(source, changeEvent,
                               [read = std::move(read), setter = std::move(setter)]() { setter(read()); });
    }

    void injectIntoGlobalState();
    void injectIntoTasksManager();
    void injectIntoMenuModel();
    void injectIntoSyncManager();
    void injectIntoPreferencesManager();
    void injectIntoNotificationsManager();

    std::vector<platform::binding::Binding> followed_;
};

} // namespace tivora::maps
