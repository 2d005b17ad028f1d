/*
 * Holds the entries for the screen and sends the way back through the shared dispatcher.
 */
#include "ui/views/notifications/NotificationsMainPresenter.h"

#include <utility>

#include "events/NavigationEvent.h"

namespace tivora::ui::views {

void NotificationsMainPresenter::setItems(std::shared_ptr<Items> items)
{
    // Stored before the announcement, so listeners that call items() get the new list.
    items_ = std::move(items);
    platform::events::Event changed(ITEMS_CHANGED);
    dispatchEvent(changed);
}

void NotificationsMainPresenter::goBack()
{
    events::NavigationEvent back(events::NavigationEvent::GO_BACK);
    dispatcher_.dispatchEvent(back);
}

} // namespace tivora::ui::views
