/*
 * Gathers live tasks by context id and gives new tasks the list's own context.
 */
#include "model/vos/lists/ContextList.h"

namespace tivora::model {

std::string ContextList::title() const
{
    return contextName_.value_or("");
}

bool ContextList::taskBelongs(const Task& task, TimePoint) const
{
    // Testing the id first keeps two empty ids, which compare equal, from matching.
    return task.contextId() && task.contextId() == contextId_ && !task.isArchived() && !task.isDeleted();
}

ContextList::TaskPtr ContextList::createTask() const
{
    auto task = TaskList::createTask();
    task->setIsProcessed(true);
    task->setContextId(contextId_);
    task->setContextName(contextName_);
    return task;
}

} // namespace tivora::model
