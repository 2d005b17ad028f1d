/*
 * Leaves membership to Task::isNext for the caller's day and creates tasks already marked
 * processed.
 */
#include "model/vos/lists/NextList.h"

namespace tivora::model {

bool NextList::taskBelongs(const Task& task, TimePoint today) const
{
    return task.isNext(today);
}

NextList::TaskPtr NextList::createTask() const
{
    auto task = TaskList::createTask();
    task->setIsProcessed(true);
    return task;
}

} // namespace tivora::model
