#include "ui/views/taskEdit/DueDateEdit.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

DueDateEdit::DueDateEdit()
    : TaskDateEdit(model::NavigationSection::DUE_DATE_EDIT, "Due Date", TaskEditPresenter::DUE_DATE_CHANGED)
{}

TaskDateEdit::Date DueDateEdit::read(const TaskEditPresenter& model) const
{
    return model.selectedDueDate();
}

void DueDateEdit::save(TaskEditPresenter& model, Date date)
{
    model.saveDueDate(date);
}

void DueDateEdit::revert(TaskEditPresenter& model)
{
    model.revertDueDate();
}

} // namespace tivora::ui::views
