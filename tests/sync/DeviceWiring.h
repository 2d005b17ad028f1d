#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/maps/EventMap.h"

namespace tivora::sync::testing {

// What the shell's other maps do for a sync, until they exist: the preference loads
// and saves, the grouping loads and reloads, the task and project writes with their
// change results handed to change capture, and the task reloads after a pull (not
// logged). Created before the sync maps, as the shell creates its maps.
//
// The registry must hold the stores and managers a device has (SyncDevice).
class DeviceWiring : public platform::maps::EventMap
{
public:
    DeviceWiring(platform::events::EventDispatcher& app, platform::maps::InstanceRegistry& registry);

private:
    void preferences();
    void groupings();
    void tasks();
};

} // namespace tivora::sync::testing
