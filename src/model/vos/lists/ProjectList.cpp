/*
 * Gathers live tasks by project id and gives new tasks the list's own project.
 */
#include "model/vos/lists/ProjectList.h"

namespace tivora::model {

std::string ProjectList::title() const
{
    return projectName_.value_or("");
}

bool ProjectList::taskBelongs(const Task& task, TimePoint) const
{
    // Without the first test, a list lacking an id would admit tasks lacking one.
    return task.projectId() && task.projectId() == projectId_ && !task.isArchived() && !task.isDeleted();
}

ProjectList::TaskPtr ProjectList::createTask() const
{
    auto task = TaskList::createTask();
    task->setIsProcessed(true);
    task->setProjectId(projectId_);
    task->setProjectName(projectName_);
    return task;
}

} // namespace tivora::model
