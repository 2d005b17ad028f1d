/*
 * Routes activity list requests to the store and lets the notifications manager follow once the
 * store has answered. Adding and marking read both end in entriesChanged, which makes the manager
 * drop behind the store and then asks for a new count.
 */
#include "maps/NotificationsEventMap.h"

#include "business/NotificationsManager.h"
#include "data/Notifications.h"
#include "events/NavigationEvent.h"
#include "events/NotificationCollectionEvent.h"
#include "events/NotificationEvent.h"
#include "model/constants/NavigationSection.h"
#include "shell/GlobalStateManager.h"

namespace tivora::maps {

namespace {

using business::NotificationsManager;
using data::Notifications;
using events::NotificationCollectionEvent;
using Rows = data::Rows<model::Notification>;

} // namespace

NotificationsEventMap::NotificationsEventMap(platform::events::EventDispatcher& dispatcher,
                                             platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    on<NotificationCollectionEvent>(NotificationCollectionEvent::GET_ALL, [this](NotificationCollectionEvent&) {
        call(get<Notifications>().getAll(),
             [this](const Rows& rows) { get<NotificationsManager>().setNotifications(rows); });
    });
    on<events::NotificationEvent>(events::NotificationEvent::ADD, [this](events::NotificationEvent& event) {
        auto item = event.item;
        if (!item)
            return;
        // The global state has to handle the entry before insertRow reads it; anything setUser
        // changed afterwards would be missing from the stored row.
        get<shell::GlobalStateManager>().setUser(item);
        // The answer's rows are ignored: its arrival is what matters, since a count taken before
        // the write would miss the new entry.
        call(get<Notifications>().insertRow(*item), [this](const Rows&) { entriesChanged(); });
    });
    on<NotificationCollectionEvent>(NotificationCollectionEvent::MARK_READ, [this](NotificationCollectionEvent&) {
        call(get<Notifications>().markRead(), [this](const Rows&) { entriesChanged(); });
    });
}

void NotificationsEventMap::entriesChanged()
{
    // The manager is told first, so whoever reacts to the counter request below already finds it
    // informed of the change.
    get<NotificationsManager>().notificationsUpdated();
    announce(events::NavigationEvent(events::NavigationEvent::GET_STATS, false, false,
                                     model::NavigationSection::NOTIFICATIONS));
}

} // namespace tivora::maps
