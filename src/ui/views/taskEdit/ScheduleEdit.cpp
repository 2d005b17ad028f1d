/*
 * Sets up the schedule date screen: the shared date screen gets the presenter's schedule date
 * methods and the event announcing its change.
 */
#include "ui/views/taskEdit/ScheduleEdit.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

ScheduleEdit::ScheduleEdit()
    : TaskDateEdit(model::NavigationSection::SCHEDULE_EDIT, "Schedule", TaskEditPresenter::SCHEDULE_DATE_CHANGED,
                   {&TaskEditPresenter::selectedScheduleDate, &TaskEditPresenter::saveScheduleDate,
                    &TaskEditPresenter::revertScheduleDate})
{}

} // namespace tivora::ui::views
