#include "ui/views/taskEdit/ScheduleEdit.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

ScheduleEdit::ScheduleEdit()
    : TaskDateEdit(model::NavigationSection::SCHEDULE_EDIT, "Schedule", TaskEditPresenter::SCHEDULE_DATE_CHANGED)
{}

TaskDateEdit::Date ScheduleEdit::read(const TaskEditPresenter& model) const
{
    return model.selectedScheduleDate();
}

void ScheduleEdit::save(TaskEditPresenter& model, Date date)
{
    model.saveScheduleDate(date);
}

void ScheduleEdit::revert(TaskEditPresenter& model)
{
    model.revertScheduleDate();
}

} // namespace tivora::ui::views
