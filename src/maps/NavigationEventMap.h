#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::maps {

// The navigation requests of every screen, the back key and the menu buttons, handed
// to the global state: a screen to show, a step back, a new menu state. A request
// without a section asks for nothing and is dropped.
//
// The registry must hold GlobalStateManager.
class NavigationEventMap : public platform::maps::EventMap
{
public:
    NavigationEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);
};

} // namespace tivora::maps
