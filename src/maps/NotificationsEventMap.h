#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::maps {

// The requests about the activity list: its full load (newest first), a new entry (the
// sync engine's errors) and marking every entry read. After a store or a marking the
// list is loaded again when next read and the Notifications counter is asked for.
// The registry must hold Notifications, NotificationsManager and GlobalStateManager.
class NotificationsEventMap : public platform::maps::EventMap
{
public:
    NotificationsEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);

private:
    void entriesChanged();
};

} // namespace tivora::maps
