/*
 * Pairs a result and an error type for two of the bulk requests, restoring and emptying the trash.
 * The payload sits in the base's `result` or `fault`, which the sender fills after construction.
 */
#pragma once

#include <string>

#include "events/StateEvent.h"

namespace tivora::events {

// The outcome of restoring tasks or emptying the trash.
class BulkEditStateEvent : public StateEvent
{
public:
    static constexpr const char* RESTORE_RESULT = "BulkEditStateEvent.RESTORE_RESULT";
    static constexpr const char* RESTORE_ERROR = "BulkEditStateEvent.RESTORE_ERROR";
    static constexpr const char* EMPTY_RESULT = "BulkEditStateEvent.EMPTY_RESULT";
    static constexpr const char* EMPTY_ERROR = "BulkEditStateEvent.EMPTY_ERROR";

    explicit BulkEditStateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : StateEvent(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
