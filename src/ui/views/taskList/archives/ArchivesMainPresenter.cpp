#include "ui/views/taskList/archives/ArchivesMainPresenter.h"

#include "events/BulkEditEvent.h"
#include "events/PrintEvent.h"

namespace tivora::ui::views {

void ArchivesMainPresenter::deleteTasks()
{
    auto tasks = selected();
    if (tasks.empty())
        return;
    events::BulkEditEvent trash(events::BulkEditEvent::DELETE);
    trash.items = std::move(tasks);
    dispatcher().dispatchEvent(trash);
}

void ArchivesMainPresenter::print()
{
    events::PrintEvent request(events::PrintEvent::PRINT);
    request.content = items();
    dispatcher().dispatchEvent(request);
}

} // namespace tivora::ui::views
