#pragma once

#include <any>
#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// A request to print a list; nothing handles it.
class PrintEvent : public platform::events::Event
{
public:
    static constexpr const char* PRINT = "print";

    explicit PrintEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    // The list's tasks.
    std::any content;
};

} // namespace tivora::events
