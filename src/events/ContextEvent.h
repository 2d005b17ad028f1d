/*
 * Tells the receiver by its type what to do with one context, and shares that context with it
 * rather than handing over a copy.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class Context;
} // namespace tivora::model

namespace tivora::events {

// A request about one context.
class ContextEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "ContextEvent.ADD";
    static constexpr const char* SAVE = "ContextEvent.SAVE";
    static constexpr const char* SAVE_STATE = "ContextEvent.SAVE_STATE";
    static constexpr const char* REMOVE = "ContextEvent.REMOVE";
    static constexpr const char* RELOAD = "ContextEvent.RELOAD";

    explicit ContextEvent(std::string type, std::shared_ptr<model::Context> context = nullptr, bool bubbles = false,
                          bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), context(std::move(context))
    {}

    // Null when the sender gives none, so a handler has to check it before reading through it.
    std::shared_ptr<model::Context> context;
};

} // namespace tivora::events
