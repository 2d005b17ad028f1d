/*
 * Reports how an add, update or delete of a contact ended, each with a result and an error type.
 * The suffix tells a listener which base field to read: `result` after ADD_RESULT, `fault` after
 * ADD_ERROR. The constructor fills neither.
 */
#pragma once

#include <string>

#include "events/StateEvent.h"

namespace tivora::events {

// The outcome of a contact operation.
class ContactStateEvent : public StateEvent
{
public:
    static constexpr const char* ADD_RESULT = "ContactStateEvent.ADD_RESULT";
    static constexpr const char* ADD_ERROR = "ContactStateEvent.ADD_ERROR";
    static constexpr const char* UPDATE_RESULT = "ContactStateEvent.UPDATE_RESULT";
    static constexpr const char* UPDATE_ERROR = "ContactStateEvent.UPDATE_ERROR";
    static constexpr const char* DELETE_RESULT = "ContactStateEvent.DELETE_RESULT";
    static constexpr const char* DELETE_ERROR = "ContactStateEvent.DELETE_ERROR";

    explicit ContactStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : StateEvent(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
