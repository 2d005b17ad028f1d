/*
 * Carries one request over a whole list of tasks, the type telling the receiver what to do with
 * them. The constructor sets only the type and the flags, so the sender fills the list and the
 * target that goes with the type before dispatching.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "ui/model/Section.h"

namespace tivora::model {
class Task;
} // namespace tivora::model

namespace tivora::events {

// A change to several tasks at once.
class BulkEditEvent : public platform::events::Event
{
public:
    static constexpr const char* RESTORE = "BulkEditEvent.RESTORE";
    static constexpr const char* EMPTY_TRASH = "BulkEditEvent.EMPTY_TRASH";
    static constexpr const char* DELETE = "BulkEditEvent.DELETE";
    static constexpr const char* MOVE = "BulkEditEvent.MOVE";
    static constexpr const char* MOVE_NO_UI = "BulkEditEvent.MOVE_NO_UI";
    static constexpr const char* ASSIGN = "BulkEditEvent.ASSIGN";
    static constexpr const char* ORDER = "BulkEditEvent.ORDER";

    explicit BulkEditEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    // Shared, not copied: a change a handler makes to a task shows wherever else that task is
    // held.
    std::vector<std::shared_ptr<model::Task>> items;
    // The target of a move.
    std::shared_ptr<ui::Section> moveTo;
    // No value until set, which a handler can tell from an empty string.
    std::optional<std::string> assignTo;
};

} // namespace tivora::events
