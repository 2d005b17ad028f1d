#pragma once

#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// Asks the receiver to take its data now, when it is first shown.
class InjectionEvent : public platform::events::Event
{
public:
    static constexpr const char* LATE_INJECTION = "lateInjection";

    explicit InjectionEvent(std::string type = LATE_INJECTION, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
