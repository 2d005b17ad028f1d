#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class Message;
} // namespace tivora::model

namespace tivora::events {

// A request to slide a message down into view, or up out of it.
class SlidePopupEvent : public platform::events::Event
{
public:
    static constexpr const char* OPEN = "openSlidePopupEvent";
    static constexpr const char* CLOSE = "closeSlidePopupEvent";

    explicit SlidePopupEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    std::shared_ptr<model::Message> message;
};

} // namespace tivora::events
