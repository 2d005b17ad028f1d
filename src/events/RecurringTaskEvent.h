#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "platform/date/Clock.h"
#include "platform/events/Event.h"

namespace tivora::events {

// A change to the occurrences of a repeating master.
class RecurringTaskEvent : public platform::events::Event
{
public:
    static constexpr const char* RESET = "RecurringTaskEvent.RESET";
    static constexpr const char* UPDATE_INSTANCES = "RecurringTaskEvent.UPDATE_INSTANCES";
    static constexpr const char* EXTEND_DATES = "RecurringTaskEvent.EXTEND_DATES";

    explicit RecurringTaskEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    std::optional<std::string> taskId;
    std::optional<std::string> userId;
    // RESET: the new occurrence dates; UPDATE_INSTANCES: the old and the new master.
    std::vector<std::any> items;
    platform::date::OptionalDate startOn;
    platform::date::OptionalDate endOn;
};

} // namespace tivora::events
