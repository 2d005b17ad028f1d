/*
 * Binds the shared date screen to the due date by passing its node name, title, change event and
 * three presenter members.
 */
#include "ui/views/taskEdit/DueDateEdit.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

DueDateEdit::DueDateEdit()
    : TaskDateEdit(
          model::NavigationSection::DUE_DATE_EDIT, "Due Date", TaskEditPresenter::DUE_DATE_CHANGED,
          {&TaskEditPresenter::selectedDueDate, &TaskEditPresenter::saveDueDate, &TaskEditPresenter::revertDueDate})
{}

} // namespace tivora::ui::views
