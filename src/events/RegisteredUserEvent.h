#pragma once

#include <memory>
#include <string>

#include "platform/date/Clock.h"
#include "platform/events/Event.h"

namespace tivora::model {
class User;
} // namespace tivora::model

namespace tivora::events {

// A request about the account: sign in, merge or start fresh, unlink.
class RegisteredUserEvent : public platform::events::Event
{
public:
    static constexpr const char* SAVE = "RegisteredUserEvent.SAVE";
    static constexpr const char* SAVE_WITH_INSTRUCTIONS = "RegisteredUserEvent.SAVE_WITH_INSTRUCTIONS";
    static constexpr const char* REMOVE = "RegisteredUserEvent.REMOVE";
    static constexpr const char* SAVE_AND_MERGE = "RegisteredUserEvent.SAVE_AND_MERGE";
    static constexpr const char* SAVE_AND_DELETE = "RegisteredUserEvent.SAVE_AND_DELETE";

    explicit RegisteredUserEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    std::shared_ptr<model::User> user;
    platform::date::OptionalDate firstUse;
    // The user's choice to merge the local data into the account.
    bool merge = false;
};

} // namespace tivora::events
