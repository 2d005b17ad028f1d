#include "model/vos/lists/FutureList.h"

#include "platform/date/LocalCalendar.h"

namespace tivora::model {

bool FutureList::taskBelongs(const Task& task, TimePoint) const
{
    if (!date_ || task.isArchived() || task.isDeleted() || task.isDelayed())
        return false;
    // Due and schedule dates are day values: compare them with the day value of the
    // cell's local day rather than with its local midnight.
    const TimePoint day = platform::date::dayValue(date_->date());
    const auto& due = task.dueDate();
    const auto& scheduled = task.scheduleDate();
    if (date_->id() == ui::FutureDate::PAST)
        return (due && *due <= day) || (!due && scheduled && *scheduled <= day);
    if (date_->id() == ui::FutureDate::TODAY)
        return due == day || (!due && scheduled == day) || (task.isToday() && (!due || *due > day));
    // On a later day the schedule date counts whether or not there is a due date.
    return scheduled == day || due == day;
}

FutureList::TaskPtr FutureList::createTask() const
{
    auto task = TaskList::createTask();
    task->setIsProcessed(true);
    if (date_)
        task->setLocalScheduleDate(date_->date());
    return task;
}

} // namespace tivora::model
