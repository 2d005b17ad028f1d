#pragma once

#include <utility>

#include "platform/events/EventDispatcher.h"
#include "platform/events/PropertyChangeEvent.h"
#include "platform/fields/FieldTable.h"

namespace tivora::model {

// Stores `value` in `member` and, when that changed it, announces "propertyChange" on
// `owner` with the property's name and its old and new values (in their field forms,
// as rows and the change log carry them). Listeners read the new value already.
template <typename V>
void assignAndAnnounce(platform::events::EventDispatcher& owner, const char* property, V& member, V value)
{
    if (member == value)
        return;
    platform::fields::Value oldValue = platform::fields::detail::asValue(member);
    member = std::move(value);
    platform::events::PropertyChangeEvent event(property, std::move(oldValue),
                                                platform::fields::detail::asValue(member));
    owner.dispatchEvent(event);
}

} // namespace tivora::model
