/*
 * Asks for the contacts by type alone: the event adds no fields, so the request itself cannot
 * narrow what is loaded.
 */
#pragma once

#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// A request to load the contacts.
class ContactCollectionEvent : public platform::events::Event
{
public:
    static constexpr const char* GET_ALL = "ContactCollectionEvent.GET_ALL";

    explicit ContactCollectionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
