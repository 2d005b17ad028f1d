/*
 * Admits archived tasks that are not deleted and inserts each by its done time.
 */
#include "model/vos/lists/ArchiveList.h"

namespace tivora::model {

bool ArchiveList::taskBelongs(const Task& task, TimePoint) const
{
    return task.isArchived() && !task.isDeleted();
}

void ArchiveList::addTask(const TaskPtr& task)
{
    const auto& doneOn = task->doneOn();
    const auto& held = items();
    std::size_t index = 0;
    // Ties go below the tasks already there.
    auto doneEarlier = [&doneOn](const Task& other) {
        // Without a done time the new task precedes nothing and goes last; with one, it goes above
        // the first undated task.
        return doneOn && (!other.doneOn() || *other.doneOn() < *doneOn);
    };
    while (index < held.size() && !doneEarlier(*held[index]))
        ++index;
    addItemAt(task, index);
}

} // namespace tivora::model
