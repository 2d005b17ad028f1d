/*
 * Asks for an operation on one tag, picked by the type, and shares the tag with the handlers. SAVE
 * and SAVE_SOFT carry the same payload, so only the type separates them.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class Tag;
} // namespace tivora::model

namespace tivora::events {

// A request about one tag.
class TagEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "TagEvent.ADD";
    static constexpr const char* SAVE = "TagEvent.SAVE";
    static constexpr const char* RELOAD = "TagEvent.RELOAD";
    static constexpr const char* REMOVE = "TagEvent.REMOVE";
    static constexpr const char* SAVE_SOFT = "TagEvent.SAVE_SOFT";

    explicit TagEvent(std::string type, std::shared_ptr<model::Tag> tag = nullptr, bool bubbles = false,
                      bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), tag(std::move(tag))
    {}

    // Null by default, so a handler checks it before use.
    std::shared_ptr<model::Tag> tag;
};

} // namespace tivora::events
