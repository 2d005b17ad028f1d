#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::maps {

// The requests about preferences: loading a user's rows and storing one row, which the
// preferences manager takes only once the store has answered. The registry must hold
// Preferences and PreferencesManager.
class PreferencesEventMap : public platform::maps::EventMap
{
public:
    PreferencesEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);
};

} // namespace tivora::maps
