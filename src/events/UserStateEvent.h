/*
 * Reports whether storing the local user worked, adding one type string for success and one for
 * failure and leaving the rest to StateEvent.
 */
#pragma once

#include <string>

#include "events/StateEvent.h"

namespace tivora::events {

// The outcome of storing the local user.
class UserStateEvent : public StateEvent
{
public:
    static constexpr const char* UPDATE_RESULT = "UserStateEvent.UPDATE_RESULT";
    static constexpr const char* UPDATE_ERROR = "UserStateEvent.UPDATE_ERROR";

    explicit UserStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : StateEvent(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
