/*
 * Binds the shared grouping routing to contexts. ContextsArea supplies the types, member pointers
 * and texts at compile time, and the base class template's constructor registers the handlers that
 * use them.
 */
#pragma once

#include "business/ContextsManager.h"
#include "data/ContextDAO.h"
#include "events/ContextCollectionEvent.h"
#include "events/ContextEvent.h"
#include "events/ContextStateEvent.h"
#include "maps/GroupingEventMap.h"

namespace tivora::maps {

struct ContextsArea
{
    using Item = model::Context;
    using Store = data::ContextDAO;
    using Manager = business::ContextsManager;
    using Request = events::ContextEvent;
    using Result = events::ContextStateEvent;
    using Collection = events::ContextCollectionEvent;
    static constexpr const char* GET_ALL = events::ContextCollectionEvent::GET_ALL;
    // A pointer to the data member that holds the item; a request whose item is null is ignored.
    static constexpr auto item = &events::ContextEvent::context;
    static constexpr auto setAll = &Manager::setContexts;
    // This and the next two run after the store has answered, and their results go to change
    // capture.
    static constexpr auto added = &Manager::contextAdded;
    static constexpr auto updated = &Manager::contextUpdated;
    static constexpr auto deleted = &Manager::contextDeleted;
    // Runs after a save and also after a reload.
    static constexpr auto renameInTasks = &business::TasksManager::contextUpdated;
    // Receives the context and the tasks found to refer to it, before those tasks are written
    // back.
    static constexpr auto clearInTasks = &business::TasksManager::contextDeleted;
    static constexpr const char* NOT_ADDED = FailedChangeMessages::CONTEXT_NOT_ADDED;
    static constexpr const char* NOT_RENAMED = FailedChangeMessages::CONTEXT_NOT_RENAMED;
    static constexpr const char* NOT_DELETED = FailedChangeMessages::CONTEXT_NOT_DELETED;
    // Passed with the context's id to the query for related tasks.
    static constexpr const char* RELATED_KIND = "context";
    // Compiles in the RELOAD handler; with false, that request would get none here.
    static constexpr bool RELOADS = true;
};

// The requests about contexts: "ContextCollectionEvent.GET_ALL" and "ContextEvent.ADD",
// "SAVE", "REMOVE" and "RELOAD"; the registry must hold ContextDAO, ContextsManager and
// what the shared routing needs (TasksGateway, TaskDAO, TasksManager,
// GlobalStateManager, SyncManager, shell::Notices).
class ContextsEventMap : public GroupingEventMap<ContextsArea>
{
public:
    ContextsEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
        : GroupingEventMap(dispatcher, registry)
    {}
};

} // namespace tivora::maps
