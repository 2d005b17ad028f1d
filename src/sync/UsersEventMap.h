#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/maps/EventMap.h"

namespace tivora::sync {

// Stores the local user: the id the blueprint's user is given, and every save of the
// user row, whose password goes into the file enciphered. A save ends with
// "UserStateEvent.UPDATE_RESULT" once the account manager holds what was stored, or
// with "UserStateEvent.UPDATE_ERROR" when the row could not be written.
//
// Needs in the registry: UserDAO and UserManager.
class UsersEventMap : public platform::maps::EventMap
{
public:
    UsersEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);
};

} // namespace tivora::sync
