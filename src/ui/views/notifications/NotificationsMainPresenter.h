#pragma once

#include <memory>

#include "model/vos/Notification.h"
#include "platform/collections/ObservableList.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::ui::views {

// The presenter of the activity list: the notification store's entries, newest first,
// and whether the list or the inline help shows. Both show nothing until the store has
// been read. Its change events are announced on itself.
class NotificationsMainPresenter : public platform::events::EventDispatcher
{
public:
    using Items = platform::collections::ObservableList<std::shared_ptr<model::Notification>>;

    static constexpr const char* ITEMS_CHANGED = "itemsChanged";

    // Borrowed; outlives the presenter.
    explicit NotificationsMainPresenter(platform::events::EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    const std::shared_ptr<Items>& items() const { return items_; }
    // Always announces, so the screen also hears the store read again.
    void setItems(std::shared_ptr<Items> items);
    bool showList() const { return items_ && !items_->empty(); }
    bool showInlineHelp() const { return items_ && items_->empty(); }

    void goBack();

private:
    platform::events::EventDispatcher& dispatcher_;
    std::shared_ptr<Items> items_;
};

} // namespace tivora::ui::views
