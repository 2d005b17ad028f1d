#pragma once

#include "platform/events/EventDispatcher.h"
#include "ui/views/taskList/PlainListPresenter.h"

namespace tivora::ui::views {

// The trash screen's presenter: deleted tasks, which can be restored or deleted for
// good. After a restore, nothing left in the trash stays selected.
class TrashMainPresenter final : public PlainListPresenter
{
public:
    // Hears the restore results on `dispatcher` from now on.
    explicit TrashMainPresenter(platform::events::EventDispatcher& dispatcher);

    // The selected tasks go back to their lists; with none, nothing is sent.
    void undelete();
    // Every task of the trash, selected or not, is deleted for good; an empty trash
    // still asks.
    void empty();
    void restoreResult(platform::events::Event& event);

private:
    platform::events::Subscription restoreSubscription_;
};

} // namespace tivora::ui::views
