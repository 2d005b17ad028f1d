/*
 * Turns the archives' commands into requests on the dispatcher: deleting sends the selected tasks,
 * printing the whole list.
 */
#include "ui/views/taskList/archives/ArchivesMainPresenter.h"

#include "events/BulkEditEvent.h"
#include "ui/views/taskList/ListRequests.h"

namespace tivora::ui::views {

void ArchivesMainPresenter::deleteTasks()
{
    ListRequests::bulk(dispatcher(), events::BulkEditEvent::DELETE, selected());
}

void ArchivesMainPresenter::print()
{
    ListRequests::print(dispatcher(), items());
}

} // namespace tivora::ui::views
