#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::events {

// A change of the preferences, announced by the preference manager on itself with the type
// PREFERENCES_CHANGE: once when all are loaded (no payload), then after each saved one
// (the saved record). CHANGE is part of the vocabulary, but nothing sends or handles it.
class PreferenceChangeEvent : public platform::events::Event
{
public:
    static constexpr const char* CHANGE = "PreferenceChangeEvent.CHANGE";
    static constexpr const char* PREFERENCES_CHANGE = "preferencesChange";

    explicit PreferenceChangeEvent(std::string type, std::any preference = {}, bool bubbles = false,
                                   bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), preference(std::move(preference))
    {}

    std::any preference;
};

} // namespace tivora::events
