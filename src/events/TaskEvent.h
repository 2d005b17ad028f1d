/*
 * Names the requests that can be made about a task and carries the task they concern: the sender
 * picks a type string and attaches the task, and a listener for that string reads the task back
 * from the event.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class Task;
} // namespace tivora::model

namespace tivora::events {

// A request about one task.
class TaskEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "TaskEvent.ADD";
    static constexpr const char* ADD_OCCURRENCE = "TaskEvent.ADD_OCCURRENCE";
    static constexpr const char* SAVE = "TaskEvent.SAVE";
    static constexpr const char* EDIT = "TaskEvent.EDIT";
    static constexpr const char* VIEW = "TaskEvent.VIEW";
    static constexpr const char* SELECT = "TaskEvent.SELECT";
    static constexpr const char* TRASH = "TaskEvent.TRASH";
    static constexpr const char* RELOAD = "TaskEvent.RELOAD";
    static constexpr const char* ORDER = "TaskEvent.ORDER";
    static constexpr const char* ADD_EDIT = "TaskEvent.ADD_EDIT";
    static constexpr const char* ADD_MASTER_REPEATING = "TaskEvent.ADD_MASTER_REPEATING";
    static constexpr const char* DELETE = "TaskEvent.DELETE";

    // Built from a type alone, the event holds a null task, so code that receives it must check
    // the pointer before using it.
    explicit TaskEvent(std::string type, std::shared_ptr<model::Task> task = nullptr, bool bubbles = false,
                       bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), task(std::move(task))
    {}

    // Shared ownership keeps the task alive for as long as the event exists.
    std::shared_ptr<model::Task> task;
};

} // namespace tivora::events
