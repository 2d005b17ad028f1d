/*
 * Answers the events by which a test device loads, saves and reloads its data. Each handler calls
 * a store, and the callback passes what came back, or the object that was written, to the matching
 * manager. Task writes and project additions have a third step: the change the manager returns
 * goes to SyncManager. Loads, reloads and preference saves stop at the manager. Stores and
 * managers are looked up when an event arrives or a call answers, not when the handlers are
 * registered. The handlers dereference the object that a write or reload event carries, so the
 * sender must set it.
 */
#include "sync/DeviceWiring.h"

#include "business/ContactsManager.h"
#include "business/ContextsManager.h"
#include "business/PreferencesManager.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "data/Contacts.h"
#include "data/ContextDAO.h"
#include "data/Preferences.h"
#include "data/ProjectDAO.h"
#include "data/TagDAO.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "events/ContactCollectionEvent.h"
#include "events/ContactEvent.h"
#include "events/ContextCollectionEvent.h"
#include "events/ContextEvent.h"
#include "events/PreferenceEvent.h"
#include "events/ProjectCollectionEvent.h"
#include "events/ProjectEvent.h"
#include "events/TagCollectionEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/NavigationSection.h"
#include "sync/SyncManager.h"

namespace tivora::sync::testing {

namespace {

using business::TasksManager;
using data::BatchResult;
using events::PreferenceEvent;
using events::TaskEvent;

} // namespace

// The three groups listen for different events, so they can be registered in any order. Nothing is
// loaded here; data moves once an event arrives.
DeviceWiring::DeviceWiring(platform::events::EventDispatcher& app, platform::maps::InstanceRegistry& registry)
    : EventMap(app, registry)
{
    preferences();
    groupings();
    tasks();
}

void DeviceWiring::preferences()
{
    on<PreferenceEvent>(PreferenceEvent::GET_ALL, [this](PreferenceEvent& event) {
        // An event without a user id still runs the load, with an empty id, so the manager gets an
        // answer in that case too.
        call(get<data::Preferences>().getAllPreferences(event.userId.value_or("")),
             [this](const data::Preferences::PreferenceRows& rows) {
                 get<business::PreferencesManager>().setPreferences(rows);
             });
    });
    on<PreferenceEvent>(PreferenceEvent::SAVE, [this](PreferenceEvent& event) {
        // The callback captures this row instead of the event reference, so it does not depend on
        // the event still existing when the save answers.
        auto row = *event.preference;
        call(get<data::Preferences>().save(row), [this, row](const data::Preferences::PreferenceRows&) {
            get<business::PreferencesManager>().preferenceSaved(row);
        });
    });
}

void DeviceWiring::groupings()
{
    on<events::ProjectCollectionEvent>(events::ProjectCollectionEvent::GET_ALL, [this](auto&) {
        // The rows may hold no value. The full loads hand them on as they came and leave that case
        // to the manager.
        call(get<data::ProjectDAO>().getAll(),
             [this](const data::Rows<model::Project>& rows) { get<business::ProjectsManager>().setProjects(rows); });
    });
    on<events::ContextCollectionEvent>(events::ContextCollectionEvent::GET_ALL, [this](auto&) {
        call(get<data::ContextDAO>().getAll(),
             [this](const data::Rows<model::Context>& rows) { get<business::ContextsManager>().setContexts(rows); });
    });
    on<events::TagCollectionEvent>(events::TagCollectionEvent::GET_ALL, [this](auto&) {
        call(get<data::TagDAO>().getAll(),
             [this](const data::Rows<model::Tag>& rows) { get<business::TagsManager>().setTags(rows); });
    });
    on<events::ContactCollectionEvent>(events::ContactCollectionEvent::GET_ALL, [this](auto&) {
        call(get<data::Contacts>().getAll(),
             [this](const data::Rows<model::Contact>& rows) { get<business::ContactsManager>().setContacts(rows); });
    });
    // A pulled item read again is taken in without a change result.
    on<events::ContextEvent>(events::ContextEvent::RELOAD, [this](events::ContextEvent& event) {
        call(get<data::ContextDAO>().getById(event.context->id()), [this](const data::Rows<model::Context>& rows) {
            // Unlike the full loads, a read without a value becomes an empty list here, so
            // itemsUpdated gets a plain list in either case.
            get<business::ContextsManager>().itemsUpdated(rows.value_or(data::RowList<model::Context>{}));
        });
    });
    on<events::ContactEvent>(events::ContactEvent::RELOAD, [this](events::ContactEvent& event) {
        call(get<data::Contacts>().getById(event.contact->id()), [this](const data::Rows<model::Contact>& rows) {
            get<business::ContactsManager>().itemsUpdated(rows.value_or(data::RowList<model::Contact>{}));
        });
    });
    on<events::ProjectEvent>(events::ProjectEvent::ADD, [this](events::ProjectEvent& event) {
        auto project = event.project;
        // The manager and the change capture come after the insert has answered. The returned rows
        // are not used: projectAdded works from the same project that was written.
        call(get<data::ProjectDAO>().insertRow(*project), [this, project](const data::Rows<model::Project>&) {
            get<SyncManager>().itemChanged(get<business::ProjectsManager>().projectAdded(project));
        });
    });
}

void DeviceWiring::tasks()
{
    on<TaskEvent>(TaskEvent::ADD, [this](TaskEvent& event) {
        // Captured by value, so the callback reports the very task that was inserted. The save and
        // delete handlers below do the same.
        auto task = event.task;
        call(get<data::TaskDAO>().insertRow(*task),
             [this, task](const BatchResult&) { get<SyncManager>().itemChanged(get<TasksManager>().taskAdded(task)); });
    });
    on<TaskEvent>(TaskEvent::SAVE, [this](TaskEvent& event) {
        auto task = event.task;
        call(get<data::TaskDAO>().updateRow(*task), [this, task](const BatchResult&) {
            get<SyncManager>().itemsChanged(get<TasksManager>().taskUpdated(task));
        });
    });
    on<TaskEvent>(TaskEvent::DELETE, [this](TaskEvent& event) {
        auto task = event.task;
        // The row is gone when the callback runs, so taskDeleted is given the captured task and
        // nothing has to be read again.
        call(get<data::TaskDAO>().deleteRow(*task), [this, task](const BatchResult&) {
            get<SyncManager>().itemChanged(get<TasksManager>().taskDeleted(task));
        });
    });
    on<events::TaskCollectionEvent>(events::TaskCollectionEvent::GET_INBOX, [this](auto&) {
        call(get<data::TasksGateway>().getBySection(model::NavigationSection::INBOX),
             [this](const TasksManager::Rows& rows) { get<TasksManager>().setInboxTasks(rows); });
    });
    on<TaskEvent>(TaskEvent::RELOAD, [this](TaskEvent& event) {
        // Only the id of the event's task is used; its other values are read afresh from the
        // store. SyncManager is left out on purpose: a pulled task reported there would count as a
        // change made on this device.
        call(get<data::TasksGateway>().getById(event.task->id().value_or("")), [this](const TasksManager::Rows& rows) {
            get<TasksManager>().tasksReloaded(rows.value_or(TasksManager::Tasks{}));
        });
    });
}

} // namespace tivora::sync::testing
