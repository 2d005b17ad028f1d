/*
 * Admits unprocessed tasks that are neither archived nor deleted.
 */
#include "model/vos/lists/InboxList.h"

namespace tivora::model {

bool InboxList::taskBelongs(const Task& task, TimePoint) const
{
    return !task.isProcessed() && !task.isArchived() && !task.isDeleted();
}

} // namespace tivora::model
