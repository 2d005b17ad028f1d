/*
 * Brings one occurrence date to its handlers as a shared object, under a single type.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class RecurrenceDate;
} // namespace tivora::model

namespace tivora::events {

// A new occurrence date of a repeating master.
class RecurringDateEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "RecurringDateEvent.ADD";

    explicit RecurringDateEvent(std::string type, std::shared_ptr<model::RecurrenceDate> date = nullptr,
                                bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), date(std::move(date))
    {}

    // Null unless passed to the constructor or set afterwards, so a handler cannot take the date
    // for granted.
    std::shared_ptr<model::RecurrenceDate> date;
};

} // namespace tivora::events
