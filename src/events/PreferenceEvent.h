#pragma once

#include <optional>
#include <string>

#include "platform/events/Event.h"
#include "platform/fields/Value.h"

namespace tivora::events {

// One row of the per-user preferences, as it is stored.
struct PreferenceRecord
{
    std::optional<std::string> id;
    // A text, or a number ("syncEnabled" is 1 or 0).
    platform::fields::Value value;
    std::optional<std::string> userId;

    bool operator==(const PreferenceRecord&) const = default;
};

// A request to store one preference or to load a user's preferences.
class PreferenceEvent : public platform::events::Event
{
public:
    static constexpr const char* SAVE = "PreferenceEvent.SAVE";
    static constexpr const char* GET_ALL = "PreferenceEvent.GET_ALL";

    explicit PreferenceEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    std::optional<PreferenceRecord> preference;
    std::optional<std::string> userId;
};

} // namespace tivora::events
