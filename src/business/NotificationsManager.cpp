/*
 * Holds the notification list, requested on the app dispatcher when read while none, and asks for
 * notifications to be marked read as the user leaves the activity section.
 */
#include "business/NotificationsManager.h"

#include "events/NotificationCollectionEvent.h"

namespace tivora::business {

NotificationsManager::NotificationsManager(platform::events::EventDispatcher& appDispatcher)
    : appDispatcher_(appDispatcher), list_(*this, NOTIFICATIONS_CHANGED)
{}

std::shared_ptr<NotificationsManager::List> NotificationsManager::notifications()
{
    if (!list_.get()) {
        events::NotificationCollectionEvent request(events::NotificationCollectionEvent::GET_ALL);
        appDispatcher_.dispatchEvent(request);
    }
    return list_.get();
}

void NotificationsManager::setNotifications(const data::Rows<model::Notification>& rows)
{
    list_.setAndAnnounce(std::make_shared<List>(rows.value_or(std::vector<List::Item>{})));
}

void NotificationsManager::notificationsUpdated()
{
    // Back to none, so the next read requests the list afresh.
    list_.setAndAnnounce(nullptr);
    list_.announce();
}

void NotificationsManager::setCurrentSection(const std::shared_ptr<const ui::Section>& section)
{
    if (!section)
        return;
    // The first section given counts as its own predecessor.
    if (!previousSectionId_)
        previousSectionId_ = section->id();
    // Tests the section being left, before it is overwritten: going from activity to another
    // section sends the request. Starting in activity sends it at once, as does setting activity
    // again.
    if (*previousSectionId_ == ACTIVITY_SECTION) {
        events::NotificationCollectionEvent markRead(events::NotificationCollectionEvent::MARK_READ);
        appDispatcher_.dispatchEvent(markRead);
    }
    previousSectionId_ = section->id();
}

} // namespace tivora::business
