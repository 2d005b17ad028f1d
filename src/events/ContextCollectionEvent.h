/*
 * Asks for the contexts through its type alone; with no fields added, there is nothing for a
 * sender to fill after construction.
 */
#pragma once

#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// A request to load the contexts.
class ContextCollectionEvent : public platform::events::Event
{
public:
    static constexpr const char* GET_ALL = "ContextCollectionEvent.GET_ALL";

    explicit ContextCollectionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
