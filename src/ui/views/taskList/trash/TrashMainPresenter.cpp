/*
 * Sends the trash screen's restore and empty requests as bulk-edit events, and clears the
 * selection when a restore result comes back.
 */
#include "ui/views/taskList/trash/TrashMainPresenter.h"

#include "events/BulkEditEvent.h"
#include "events/BulkEditStateEvent.h"
#include "ui/views/taskList/ListRequests.h"

namespace tivora::ui::views {

TrashMainPresenter::TrashMainPresenter(platform::events::EventDispatcher& dispatcher) : PlainListPresenter(dispatcher)
{
    restoreSubscription_ = dispatcher.listen(events::BulkEditStateEvent::RESTORE_RESULT,
                                             [this](platform::events::Event& event) { restoreResult(event); });
}

void TrashMainPresenter::undelete()
{
    ListRequests::bulk(dispatcher(), events::BulkEditEvent::RESTORE, selected());
}

void TrashMainPresenter::empty()
{
    events::BulkEditEvent emptyTrash(events::BulkEditEvent::EMPTY_TRASH);
    // Without a list the event still goes out, with the items it was constructed with.
    if (items())
        emptyTrash.items = items()->items();
    dispatcher().dispatchEvent(emptyTrash);
}

// The event is not read, so every restore result clears the selection, whatever it reports.
void TrashMainPresenter::restoreResult(platform::events::Event&)
{
    if (items())
        items()->unSelectAll();
}

} // namespace tivora::ui::views
