#pragma once

#include <string>

#include "platform/events/Event.h"

namespace tivora::components {

// What the push buttons of both component families announce, on the button itself and
// not bubbling, when a press ends in a release.
class ButtonEvent : public platform::events::Event
{
public:
    static constexpr const char* RELEASE = "release";

    explicit ButtonEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::components
