/*
 * Admits recurring masters that are not deleted; archiving is not tested here.
 */
#include "model/vos/lists/RepeatingList.h"

namespace tivora::model {

bool RepeatingList::taskBelongs(const Task& task, TimePoint) const
{
    return task.isRecurringMaster() && !task.isDeleted();
}

} // namespace tivora::model
