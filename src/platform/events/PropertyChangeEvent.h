#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/fields/Value.h"

namespace tivora::platform::events {

// The generic "propertyChange": which property changed, from what, to what. Records
// that announce it without details leave the three fields empty.
class PropertyChangeEvent : public Event
{
public:
    static constexpr const char* PROPERTY_CHANGE = "propertyChange";

    PropertyChangeEvent() : Event(PROPERTY_CHANGE) {}
    PropertyChangeEvent(std::string property, fields::Value oldValue, fields::Value newValue)
        : Event(PROPERTY_CHANGE), property(std::move(property)), oldValue(std::move(oldValue)),
          newValue(std::move(newValue))
    {}

    std::string property;
    fields::Value oldValue;
    fields::Value newValue;
};

} // namespace tivora::platform::events
