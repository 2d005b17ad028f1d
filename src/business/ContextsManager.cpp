/*
 * Sets up the shared item manager for contexts, with a load guard, and passes contexts changed on
 * the service on as one reload event each, without writing to the held list itself.
 */
#include "business/ContextsManager.h"

#include "events/ContextEvent.h"

namespace tivora::business {

// A context added again under a held id replaces the held instance, since keepsHeldOnReAdd is
// false.
ContextsManager::ContextsManager(platform::events::EventDispatcher& appDispatcher)
    : ItemsManager(appDispatcher, {.changeEvent = CONTEXTS_CHANGED,
                                   .loadRequest = events::ContextCollectionEvent::GET_ALL,
                                   .addedMessage = "Context added",
                                   .updatedMessage = "Context updated",
                                   .deletedMessage = "Context deleted",
                                   .guardsLoading = true,
                                   .addedAt = ItemsManagerSettings::AddedAt::First,
                                   .keepsHeldOnReAdd = false})
{}

void ContextsManager::itemsUpdatedRemotely(const std::vector<Item>& contexts)
{
    for (const auto& context : contexts) {
        events::ContextEvent reload(events::ContextEvent::RELOAD, context);
        appDispatcher_.dispatchEvent(reload);
    }
}

} // namespace tivora::business
