/*
 * Reports how an account operation ended. An update has both a result and an error type, while
 * validation has only the error, so no type here announces that a validation passed.
 */
#pragma once

#include <string>

#include "events/StateEvent.h"

namespace tivora::events {

// The outcome of an account operation.
class RegisteredUserStateEvent : public StateEvent
{
public:
    static constexpr const char* UPDATE_RESULT = "RegisteredUserStateEvent.UPDATE_RESULT";
    static constexpr const char* UPDATE_ERROR = "RegisteredUserStateEvent.UPDATE_ERROR";
    static constexpr const char* VALIDATE_ERROR = "RegisteredUserStateEvent.VALIDATE_ERROR";

    explicit RegisteredUserStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : StateEvent(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
