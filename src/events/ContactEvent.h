/*
 * Names an operation on a contact by its type and carries the contact as a shared pointer, so
 * sender and handlers see the same object.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class Contact;
} // namespace tivora::model

namespace tivora::events {

// A request about one contact.
class ContactEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "ContactEvent.ADD";
    static constexpr const char* SAVE = "ContactEvent.SAVE";
    static constexpr const char* SAVE_STATE = "ContactEvent.SAVE_STATE";
    static constexpr const char* REMOVE = "ContactEvent.REMOVE";
    static constexpr const char* RELOAD = "ContactEvent.RELOAD";

    // The contact comes before the flags, so setting `bubbles` means passing a contact or nullptr
    // first.
    explicit ContactEvent(std::string type, std::shared_ptr<model::Contact> contact = nullptr, bool bubbles = false,
                          bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), contact(std::move(contact))
    {}

    std::shared_ptr<model::Contact> contact;
};

} // namespace tivora::events
