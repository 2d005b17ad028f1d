#pragma once

#include "business/ProjectsManager.h"
#include "data/ProjectDAO.h"
#include "events/ProjectCollectionEvent.h"
#include "events/ProjectEvent.h"
#include "events/ProjectStateEvent.h"
#include "maps/GroupingEventMap.h"

namespace tivora::maps {

struct ProjectsArea
{
    using Item = model::Project;
    using Store = data::ProjectDAO;
    using Manager = business::ProjectsManager;
    using Request = events::ProjectEvent;
    using Result = events::ProjectStateEvent;
    using Collection = events::ProjectCollectionEvent;
    static constexpr const char* GET_ALL = events::ProjectCollectionEvent::GET_ALL;
    static constexpr auto item = &events::ProjectEvent::project;
    static constexpr auto setAll = &Manager::setProjects;
    static constexpr auto added = &Manager::projectAdded;
    static constexpr auto updated = &Manager::projectUpdated;
    static constexpr auto deleted = &Manager::projectDeleted;
    static constexpr auto renameInTasks = &business::TasksManager::projectUpdated;
    static constexpr auto clearInTasks = &business::TasksManager::projectDeleted;
    static constexpr const char* NOT_ADDED = FailedChangeMessages::PROJECT_NOT_ADDED;
    static constexpr const char* NOT_RENAMED = FailedChangeMessages::PROJECT_NOT_RENAMED;
    static constexpr const char* NOT_DELETED = FailedChangeMessages::PROJECT_NOT_DELETED;
    static constexpr const char* RELATED_KIND = "project";
    // A sync that changed projects loads them all again instead.
    static constexpr bool RELOADS = false;
};

// The requests about projects: "ProjectCollectionEvent.GET_ALL" and "ProjectEvent.ADD",
// "SAVE" and "REMOVE"; the registry must hold ProjectDAO, ProjectsManager and what the
// shared routing needs (TasksGateway, TaskDAO, TasksManager, GlobalStateManager,
// SyncManager, shell::Notices).
class ProjectsEventMap : public GroupingEventMap<ProjectsArea>
{
public:
    ProjectsEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
        : GroupingEventMap(dispatcher, registry)
    {}
};

} // namespace tivora::maps
