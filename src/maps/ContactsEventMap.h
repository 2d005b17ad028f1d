#pragma once

#include "business/ContactsManager.h"
#include "data/Contacts.h"
#include "events/ContactCollectionEvent.h"
#include "events/ContactEvent.h"
#include "events/ContactStateEvent.h"
#include "maps/GroupingEventMap.h"

namespace tivora::maps {

struct ContactsArea
{
    using Item = model::Contact;
    using Store = data::Contacts;
    using Manager = business::ContactsManager;
    using Request = events::ContactEvent;
    using Result = events::ContactStateEvent;
    using Collection = events::ContactCollectionEvent;
    static constexpr const char* GET_ALL = events::ContactCollectionEvent::GET_ALL;
    static constexpr auto item = &events::ContactEvent::contact;
    static constexpr auto setAll = &Manager::setContacts;
    static constexpr auto added = &Manager::contactAdded;
    static constexpr auto updated = &Manager::contactUpdated;
    static constexpr auto deleted = &Manager::contactDeleted;
    static constexpr auto renameInTasks = &business::TasksManager::contactUpdated;
    // Clears the assignee, the assignment date and the shared flag.
    static constexpr auto clearInTasks = &business::TasksManager::contactDeleted;
    static constexpr const char* NOT_ADDED = FailedChangeMessages::CONTACT_NOT_ADDED;
    static constexpr const char* NOT_RENAMED = FailedChangeMessages::CONTACT_NOT_RENAMED;
    static constexpr const char* NOT_DELETED = FailedChangeMessages::CONTACT_NOT_DELETED;
    static constexpr const char* RELATED_KIND = "contact";
    static constexpr bool RELOADS = true;
};

// The requests about contacts: "ContactCollectionEvent.GET_ALL" and "ContactEvent.ADD",
// "SAVE", "REMOVE" and "RELOAD" (only the sync engine changes contacts, so in practice
// the load and the reload); the registry must hold Contacts, ContactsManager and what
// the shared routing needs (TasksGateway, TaskDAO, TasksManager, GlobalStateManager,
// SyncManager, shell::Notices).
class ContactsEventMap : public GroupingEventMap<ContactsArea>
{
public:
    ContactsEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
        : GroupingEventMap(dispatcher, registry)
    {}
};

} // namespace tivora::maps
