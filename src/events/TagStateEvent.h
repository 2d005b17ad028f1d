/*
 * Reports how work on the tags ended, the payload travelling in the base class. Adding and
 * deleting have a result and an error type, whereas updating a tag and updating the statistics
 * have a result only, so a listener cannot learn from this class that either failed.
 */
#pragma once

#include <string>

#include "events/StateEvent.h"

namespace tivora::events {

// The outcome of a tag operation. There is no update error type.
class TagStateEvent : public StateEvent
{
public:
    static constexpr const char* ADD_RESULT = "TagStateEvent.ADD_RESULT";
    static constexpr const char* ADD_ERROR = "TagStateEvent.ADD_ERROR";
    static constexpr const char* UPDATE_RESULT = "TagStateEvent.UPDATE_RESULT";
    static constexpr const char* DELETE_RESULT = "TagStateEvent.DELETE_RESULT";
    static constexpr const char* DELETE_ERROR = "TagStateEvent.DELETE_ERROR";
    static constexpr const char* UPDATE_STATS_RESULT = "TagStateEvent.UPDATE_STATS_RESULT";

    explicit TagStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : StateEvent(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
