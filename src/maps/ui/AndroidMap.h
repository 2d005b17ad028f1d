#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::platform::ui {
class Stage;
} // namespace tivora::platform::ui

namespace tivora::maps::ui {

// The phone's hardware keys: once the app is on the stage ("applicationComplete") it
// builds the key handling, whose current section and back-key flag follow the global
// state, and hooks it to the stage. Nothing happens when the start-up built nothing.
class AndroidMap : public platform::maps::EventMap
{
public:
    // The stage outlives the map.
    AndroidMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
               platform::ui::Stage& stage);
};

} // namespace tivora::maps::ui
