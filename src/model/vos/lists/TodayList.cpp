/*
 * Decides which tasks Today shows and creates tasks that start out marked for it.
 */
#include "model/vos/lists/TodayList.h"

namespace tivora::model {

bool TodayList::taskBelongs(const Task& task, TimePoint today) const
{
    const bool due = task.dueDate() && *task.dueDate() <= today;
    // A due date overrides the schedule: a task due tomorrow but scheduled for yesterday stays out
    // unless marked for today.
    const bool scheduled = !task.dueDate() && task.scheduleDate() && *task.scheduleDate() <= today;
    return (task.isToday() || due || scheduled) && !task.isDelayed() && !task.isArchived() && !task.isDeleted() &&
           !task.isRecurringMaster();
}

TodayList::TaskPtr TodayList::createTask() const
{
    auto task = TaskList::createTask();
    task->setIsProcessed(true);
    task->setIsToday(true);
    return task;
}

} // namespace tivora::model
