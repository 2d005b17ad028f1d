/*
 * Fits the shared item manager to contacts through settings and turns contacts changed on the
 * service into reload events on the app dispatcher, without writing to the held list itself.
 */
#include "business/ContactsManager.h"

#include "events/ContactEvent.h"

namespace tivora::business {

// With guardsLoading false, two reads while the list is none send two load requests.
ContactsManager::ContactsManager(platform::events::EventDispatcher& appDispatcher)
    : ItemsManager(appDispatcher, {.changeEvent = CONTACTS_CHANGED,
                                   .loadRequest = events::ContactCollectionEvent::GET_ALL,
                                   .addedMessage = "Contact added",
                                   .updatedMessage = "Contact updated",
                                   .deletedMessage = "Contact deleted",
                                   .guardsLoading = false,
                                   .addedAt = ItemsManagerSettings::AddedAt::First,
                                   .keepsHeldOnReAdd = false})
{}

void ContactsManager::itemsUpdatedRemotely(const std::vector<Item>& contacts)
{
    for (const auto& contact : contacts) {
        events::ContactEvent reload(events::ContactEvent::RELOAD, contact);
        appDispatcher_.dispatchEvent(reload);
    }
}

} // namespace tivora::business
