#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::shell {

// The app's moves between foreground and background, as the host reports them: coming
// back runs the day-change check of the global state, going away tells it so. Before
// the start-up has built the global state (or when the database could not be used)
// there is nothing to tell.
class StatesEventMap : public platform::maps::EventMap
{
public:
    StatesEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);
};

} // namespace tivora::shell
