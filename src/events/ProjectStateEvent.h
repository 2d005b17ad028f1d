/*
 * Tells listeners whether an add, update or delete of a project went through. Each operation has
 * its own pair of types, so a listener for UPDATE_RESULT needs UPDATE_ERROR as well to learn of a
 * failure, whose details are in the base's `fault`.
 */
#pragma once

#include <string>

#include "events/StateEvent.h"

namespace tivora::events {

// The outcome of a project operation.
class ProjectStateEvent : public StateEvent
{
public:
    static constexpr const char* ADD_RESULT = "ProjectStateEvent.ADD_RESULT";
    static constexpr const char* ADD_ERROR = "ProjectStateEvent.ADD_ERROR";
    static constexpr const char* UPDATE_RESULT = "ProjectStateEvent.UPDATE_RESULT";
    static constexpr const char* UPDATE_ERROR = "ProjectStateEvent.UPDATE_ERROR";
    static constexpr const char* DELETE_RESULT = "ProjectStateEvent.DELETE_RESULT";
    static constexpr const char* DELETE_ERROR = "ProjectStateEvent.DELETE_ERROR";

    explicit ProjectStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : StateEvent(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
