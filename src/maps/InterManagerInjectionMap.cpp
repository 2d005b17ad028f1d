/*
 * Ties managers together through injections that run when the receiving manager is built. Inside
 * an injection the sources are looked up in the registry and tied to setters of the target, either
 * by follow, which pairs a change event with a getter, or by bind, which takes a property; the
 * sync engine also receives the preferences manager itself. The lookups fix a build order: the
 * user, projects, contexts and tags managers first, then the global state, then the tasks and
 * notifications managers, with the preferences manager ahead of the sync engine.
 */
#include "maps/InterManagerInjectionMap.h"

#include "business/ContextsManager.h"
#include "business/NotificationsManager.h"
#include "business/PreferencesManager.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"
#include "sync/SyncManager.h"
#include "sync/UserManager.h"

namespace tivora::maps {

namespace {

using business::ContextsManager;
using business::ProjectsManager;
using business::TagsManager;
using shell::GlobalStateManager;
using sync::UserManager;

} // namespace

InterManagerInjectionMap::InterManagerInjectionMap(platform::events::EventDispatcher& dispatcher,
                                                   platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    // No manager is looked up by the constructor itself: the get calls sit inside the registered
    // functions, so this map can be created before the managers are.
    injectIntoGlobalState();
    injectIntoTasksManager();
    injectIntoMenuModel();
    injectIntoSyncManager();
    injectIntoPreferencesManager();
    injectIntoNotificationsManager();
}

void InterManagerInjectionMap::injectIntoGlobalState()
{
    injectInto<GlobalStateManager>([this](GlobalStateManager& state) {
        auto& users = get<UserManager>();
        // The getter's capture refers to the manager, not to the local name, so it stays usable
        // after this function has returned, for as long as that manager lives.
        follow(
            users, UserManager::USER_CHANGE, [&users] { return users.user(); },
            [&state](auto user) { state.setCurrentUser(std::move(user)); });
        auto& projects = get<ProjectsManager>();
        // The value passed on comes from the getter, not from the event, so PROJECTS_CHANGED needs
        // to carry no index.
        follow(
            projects, ProjectsManager::PROJECTS_CHANGED, [&projects] { return projects.projectsIndex(); },
            [&state](auto index) { state.setProjects(std::move(index)); });
        auto& contexts = get<ContextsManager>();
        follow(
            contexts, ContextsManager::CONTEXTS_CHANGED, [&contexts] { return contexts.contextsIndex(); },
            [&state](auto index) { state.setContexts(std::move(index)); });
        auto& tags = get<TagsManager>();
        follow(
            tags, TagsManager::TAGS_CHANGED, [&tags] { return tags.tagsIndex(); },
            [&state](auto index) { state.setTags(std::move(index)); });
    });
}

void InterManagerInjectionMap::injectIntoTasksManager()
{
    injectInto<business::TasksManager>([this](business::TasksManager& tasks) {
        auto& users = get<UserManager>();
        // There is no null test on the way, so the tasks manager is handed a null user whenever
        // user() returns one.
        follow(
            users, UserManager::USER_CHANGE, [&users] { return users.user(); },
            [&tasks](auto user) { tasks.setUser(std::move(user)); });
        auto& state = get<GlobalStateManager>();
        // The section is read from the global state, which therefore has to exist before the tasks
        // manager. A lookup of the tasks manager in injectIntoGlobalState would close a circle
        // that no build order could satisfy.
        bind(state, state.currentSectionProperty(),
             [&tasks](const auto& section) { tasks.setCurrentSection(section); });
        auto& projects = get<ProjectsManager>();
        follow(
            projects, ProjectsManager::PROJECTS_CHANGED, [&projects] { return projects.projectsIndex(); },
            [&tasks](auto index) { tasks.setProjects(std::move(index)); });
        auto& contexts = get<ContextsManager>();
        follow(
            contexts, ContextsManager::CONTEXTS_CHANGED, [&contexts] { return contexts.contextsIndex(); },
            [&tasks](auto index) { tasks.setContexts(std::move(index)); });
        auto& tags = get<TagsManager>();
        follow(
            tags, TagsManager::TAGS_CHANGED, [&tags] { return tags.tagsIndex(); },
            [&tasks](auto index) { tasks.setTags(std::move(index)); });
    });
}

void InterManagerInjectionMap::injectIntoMenuModel()
{
    injectInto<shell::NavigationManager>([this](shell::NavigationManager& menu) {
        auto& projects = get<ProjectsManager>();
        // The menu takes projects() where the tasks manager takes projectsIndex(). Both hang on
        // the same event, so one change renews the list and the index alike; contexts and tags
        // follow the same pattern.
        follow(
            projects, ProjectsManager::PROJECTS_CHANGED, [&projects] { return projects.projects(); },
            [&menu](const auto& list) { menu.setProjects(list); });
        auto& contexts = get<ContextsManager>();
        follow(
            contexts, ContextsManager::CONTEXTS_CHANGED, [&contexts] { return contexts.contexts(); },
            [&menu](const auto& list) { menu.setContexts(list); });
        auto& tags = get<TagsManager>();
        follow(
            tags, TagsManager::TAGS_CHANGED, [&tags] { return tags.tags(); },
            [&menu](const auto& list) { menu.setTags(list); });
        auto& users = get<UserManager>();
        // The menu gets a bool worked out anew at each USER_CHANGE rather than the user, so going
        // from a registered user to one who is not reaches it as false.
        follow(
            users, UserManager::USER_CHANGE, [&users] { return users.userIsRegistered(); },
            [&menu](bool registered) { menu.setUserIsRegistered(registered); });
    });
}

// The preferences come first: the engine's start-up check, run for each user it is
// given, reads them.
void InterManagerInjectionMap::injectIntoSyncManager()
{
    injectInto<sync::SyncManager>([this](sync::SyncManager& engine) {
        engine.setPreferencesManager(get<business::PreferencesManager>());
        auto& users = get<UserManager>();
        follow(
            users, UserManager::USER_CHANGE, [&users] { return users.user(); },
            [&engine](auto user) {
                // A null user is held back, so the engine keeps the last user it was given, while
                // the global state, the tasks manager and the preferences manager do receive the
                // null.
                if (user)
                    engine.setUser(std::move(user));
            });
    });
}

void InterManagerInjectionMap::injectIntoPreferencesManager()
{
    injectInto<business::PreferencesManager>([this](business::PreferencesManager& preferences) {
        auto& users = get<UserManager>();
        follow(
            users, UserManager::USER_CHANGE, [&users] { return users.user(); },
            [&preferences](auto user) { preferences.setUser(std::move(user)); });
    });
}

void InterManagerInjectionMap::injectIntoNotificationsManager()
{
    injectInto<business::NotificationsManager>([this](business::NotificationsManager& notifications) {
        auto& state = get<GlobalStateManager>();
        // This is the property the tasks manager is bound to as well, so a change of section
        // reaches both; neither may count on the other having heard of it first.
        bind(state, state.currentSectionProperty(),
             [&notifications](const auto& section) { notifications.setCurrentSection(section); });
    });
}

} // namespace tivora::maps
