/*
 * Holds delayed tasks that are neither archived nor deleted; new tasks are marked delayed because
 * membership requires it.
 */
#include "model/vos/lists/DelayedList.h"

namespace tivora::model {

bool DelayedList::taskBelongs(const Task& task, TimePoint) const
{
    return task.isDelayed() && !task.isArchived() && !task.isDeleted();
}

DelayedList::TaskPtr DelayedList::createTask() const
{
    auto task = TaskList::createTask();
    task->setIsProcessed(true);
    task->setIsDelayed(true);
    return task;
}

} // namespace tivora::model
