/*
 * Selects tasks by the deleted flag alone, so archived ones count too.
 */
#include "model/vos/lists/TrashList.h"

namespace tivora::model {

bool TrashList::taskBelongs(const Task& task, TimePoint) const
{
    return task.isDeleted();
}

} // namespace tivora::model
