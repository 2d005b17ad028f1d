/*
 * Asks for work on the tags as a whole, the type choosing between loading, cleaning and updating
 * the statistics. The event names no tag, so a handler gets no selection from it.
 */
#pragma once

#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// A request to load or tidy the tags.
class TagCollectionEvent : public platform::events::Event
{
public:
    static constexpr const char* GET_ALL = "TagCollectionEvent.GET_ALL";
    static constexpr const char* CLEAN = "TagCollectionEvent.CLEAN";
    static constexpr const char* UPDATE_STATS = "TagCollectionEvent.UPDATE_STATS";

    explicit TagCollectionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
