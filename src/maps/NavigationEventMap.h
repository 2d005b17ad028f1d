#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::maps {

// The navigation requests of every screen, the back key and the menu buttons, handed
// to the global state: a screen to show, a step back, a new menu state. A request
// without a section asks for nothing and is dropped. Every counter request goes to the
// counter query, whose answer the menu model takes, and to the tasks manager's
// occurrence horizon. The navigation map is given to the global state as it is built,
// and the global state, as navigator, to every view container when it is first shown.
//
// The registry must hold GlobalStateManager, MapDescriptor, Stats, NavigationManager
// and TasksManager.
class NavigationEventMap : public platform::maps::EventMap
{
public:
    NavigationEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);
};

} // namespace tivora::maps
