#pragma once

#include <memory>
#include <vector>

#include "business/ItemsManager.h"
#include "events/ContactCollectionEvent.h"
#include "model/vos/Contact.h"

namespace tivora::business {

// Holds the people to whom tasks are assigned, for the life of the app: the list in
// name order, none until loaded. Unlike the groupings it keeps no load guard and offers
// no index.
class ContactsManager : public ItemsManager<model::Contact, events::ContactCollectionEvent>
{
public:
    static constexpr const char* CONTACTS_CHANGED = "contactsChanged";

    explicit ContactsManager(platform::events::EventDispatcher& appDispatcher);

    // Every read while the list is none asks for it again.
    std::shared_ptr<List> contacts() { return readList(); }
    // For bindings; announces "contactsChanged". Reading it asks for nothing.
    const platform::binding::Property<std::shared_ptr<List>>& contactsProperty() const { return listProperty(); }

    // The rows of the full query; none reads as an empty list.
    void setContacts(const data::Rows<model::Contact>& rows) { takeRows(rows); }
    // Called once the store has written the item.
    model::ChangeResult contactAdded(const Item& contact) { return itemAdded(contact); }
    model::ChangeResult contactUpdated(const Item& contact) { return itemUpdated(contact); }
    model::ChangeResult contactDeleted(const Item& contact) { return itemDeleted(contact); }

    // Contacts changed on the service: one "ContactEvent.RELOAD" each.
    void itemsUpdatedRemotely(const std::vector<Item>& contacts);
    // Leaves an empty, loaded list; nothing loads it again.
    void resetData() { takeRows(std::nullopt); }
};

} // namespace tivora::business
