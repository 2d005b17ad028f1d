/*
 * Selects tasks that have an assignee, until they are archived or deleted.
 */
#include "model/vos/lists/WaitingList.h"

namespace tivora::model {

bool WaitingList::taskBelongs(const Task& task, TimePoint) const
{
    return task.assignedToId().has_value() && !task.isArchived() && !task.isDeleted();
}

} // namespace tivora::model
