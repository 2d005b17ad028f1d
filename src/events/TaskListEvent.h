#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class Task;
} // namespace tivora::model

namespace tivora::events {

// A task list's announcement about one task, dispatched on the list itself: the task
// arrived ("push") or left because it no longer belongs ("pop"). It does not bubble.
class TaskListEvent : public platform::events::Event
{
public:
    static constexpr const char* PUSH = "push";
    static constexpr const char* POP = "pop";

    TaskListEvent(std::string type, std::shared_ptr<model::Task> task) : Event(std::move(type)), task(std::move(task))
    {}

    std::shared_ptr<model::Task> task;
};

} // namespace tivora::events
