/*
 * Reports how a task operation ended, the type string telling which: saving and adding each have a
 * result and an error string, while repeating and deleting a master have only a result here.
 */
#pragma once

#include <string>

#include "events/StateEvent.h"

namespace tivora::events {

// The outcome of a task operation.
class TaskStateEvent : public StateEvent
{
public:
    static constexpr const char* SAVE_RESULT = "TaskStateEvent.SAVE_RESULT";
    static constexpr const char* SAVE_ERROR = "TaskStateEvent.SAVE_ERROR";
    static constexpr const char* ADD_RESULT = "TaskStateEvent.ADD_RESULT";
    static constexpr const char* ADD_ERROR = "TaskStateEvent.ADD_ERROR";
    static constexpr const char* REPEAT_RESULT = "TaskStateEvent.REPEAT_RESULT";
    static constexpr const char* MASTER_DELETE_RESULT = "TaskStateEvent.MASTER_DELETE_RESULT";

    explicit TaskStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : StateEvent(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
