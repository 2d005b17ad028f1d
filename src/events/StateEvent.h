#pragma once

#include <any>
#include <optional>
#include <string>

#include "platform/async/Fault.h"
#include "platform/events/Event.h"

namespace tivora::events {

// The base of the result events: a type ending in "_RESULT" fills `result`, one ending in
// "_ERROR" fills `fault`.
class StateEvent : public platform::events::Event
{
public:
    explicit StateEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    // The saved record, a list, or a small record.
    std::any result;
    std::optional<platform::async::Fault> fault;
};

} // namespace tivora::events
