/*
 * Asks for projects under one of two types. The event adds no fields, so the type is all that
 * tells the two requests apart.
 */
#pragma once

#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// A request to load the projects.
class ProjectCollectionEvent : public platform::events::Event
{
public:
    static constexpr const char* GET_ALL = "ProjectCollectionEvent.GET_ALL";
    static constexpr const char* GET_ACTIVE = "ProjectCollectionEvent.GET_ACTIVE";

    explicit ProjectCollectionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
