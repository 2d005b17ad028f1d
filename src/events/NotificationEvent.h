/*
 * Passes one entry for the activity list to its handlers, sharing the object with them.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class Notification;
} // namespace tivora::model

namespace tivora::events {

// A new entry of the activity list.
class NotificationEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "NotificationEvent.ADD";

    // Leaving out the entry compiles and gives a null `item`, so a sender of ADD must pass it here
    // or set it before dispatching.
    explicit NotificationEvent(std::string type, std::shared_ptr<model::Notification> item = nullptr,
                               bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), item(std::move(item))
    {}

    std::shared_ptr<model::Notification> item;
};

} // namespace tivora::events
