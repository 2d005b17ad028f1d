/*
 * Carries one project together with the operation wanted on it, which the type names. The project
 * is shared, so later changes by the sender are visible to a handler that kept it.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/events/Event.h"

namespace tivora::model {
class Project;
} // namespace tivora::model

namespace tivora::events {

// A request about one project.
class ProjectEvent : public platform::events::Event
{
public:
    static constexpr const char* ADD = "ProjectEvent.ADD";
    static constexpr const char* SAVE = "ProjectEvent.SAVE";
    static constexpr const char* REMOVE = "ProjectEvent.REMOVE";
    static constexpr const char* SAVE_STATE = "ProjectEvent.SAVE_STATE";
    static constexpr const char* RELOAD = "ProjectEvent.RELOAD";

    // The project may be omitted and is then null; the type does not enforce its presence.
    explicit ProjectEvent(std::string type, std::shared_ptr<model::Project> project = nullptr, bool bubbles = false,
                          bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), project(std::move(project))
    {}

    std::shared_ptr<model::Project> project;
};

} // namespace tivora::events
