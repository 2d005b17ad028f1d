#include "model/vos/lists/TagList.h"

namespace tivora::model {

std::string TagList::title() const
{
    return tagName_.value_or("");
}

bool TagList::taskBelongs(const Task& task, TimePoint) const
{
    return task.tags() && tagId_ && task.tags()->find(*tagId_) != std::string::npos && !task.isArchived() &&
           !task.isDeleted();
}

TagList::TaskPtr TagList::createTask() const
{
    auto task = TaskList::createTask();
    task->setIsProcessed(true);
    task->setTags(tagId_);
    return task;
}

} // namespace tivora::model
