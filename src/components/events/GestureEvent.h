#pragma once

#include <any>
#include <string>

#include "platform/events/Event.h"

namespace tivora::components {

// A gesture on a control: "longTap", sent bubbling by a toggle held down for 700 ms,
// carrying the toggle's data.
class GestureEvent : public platform::events::Event
{
public:
    static constexpr const char* LONG_TAP = "longTap";

    explicit GestureEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    std::any item;
};

} // namespace tivora::components
