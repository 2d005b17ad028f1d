/*
 * Announces the end of an add, update or delete of a context, with a result and an error type for
 * each. A sender sets the base's `result` or `fault` to match the suffix before dispatching, as
 * the constructor takes only type and flags.
 */
#pragma once

#include <string>

#include "events/StateEvent.h"

namespace tivora::events {

// The outcome of a context operation.
class ContextStateEvent : public StateEvent
{
public:
    static constexpr const char* ADD_RESULT = "ContextStateEvent.ADD_RESULT";
    static constexpr const char* ADD_ERROR = "ContextStateEvent.ADD_ERROR";
    static constexpr const char* UPDATE_RESULT = "ContextStateEvent.UPDATE_RESULT";
    static constexpr const char* UPDATE_ERROR = "ContextStateEvent.UPDATE_ERROR";
    static constexpr const char* DELETE_RESULT = "ContextStateEvent.DELETE_RESULT";
    static constexpr const char* DELETE_ERROR = "ContextStateEvent.DELETE_ERROR";

    explicit ContextStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : StateEvent(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
