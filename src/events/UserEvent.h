#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class User;
} // namespace tivora::model

namespace tivora::events {

// A request to store the local user or to give it a new id.
class UserEvent : public platform::events::Event
{
public:
    static constexpr const char* REPLACE_ID = "UserEvent.REPLACE_ID";
    static constexpr const char* SAVE = "UserEvent.SAVE";

    explicit UserEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    std::shared_ptr<model::User> user;
    std::optional<std::string> newId;
};

} // namespace tivora::events
