#pragma once

#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// A request to load the activity list or to mark it read.
class NotificationCollectionEvent : public platform::events::Event
{
public:
    static constexpr const char* GET_ALL = "NotificationCollectionEvent.GET_ALL";
    static constexpr const char* MARK_READ = "NotificationCollectionEvent.MARK_READ";

    explicit NotificationCollectionEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}
};

} // namespace tivora::events
