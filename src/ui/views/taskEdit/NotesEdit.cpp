#include "ui/views/taskEdit/NotesEdit.h"

#include "model/constants/NavigationSection.h"
#include "model/vos/Task.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

NotesEdit::NotesEdit() : TaskTextEdit(model::NavigationSection::NOTES_EDIT, "Notes", "descriptionInput") {}

std::string NotesEdit::read(const TaskEditPresenter& model) const
{
    return model.task()->description().value_or("");
}

void NotesEdit::save(TaskEditPresenter& model, const std::string& text)
{
    model.saveDescription(text);
}

void NotesEdit::revert(TaskEditPresenter& model)
{
    model.revertNotes();
}

} // namespace tivora::ui::views
