/*
 * Sets up the notes text screen, which edits the task's description: the base gets how to read,
 * save and revert it, and a missing description reads as empty.
 */
#include "ui/views/taskEdit/NotesEdit.h"

#include "model/constants/NavigationSection.h"
#include "model/vos/Task.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

NotesEdit::NotesEdit()
    : TaskTextEdit(model::NavigationSection::NOTES_EDIT, "Notes", "descriptionInput",
                   {[](const TaskEditPresenter& model) { return model.task()->description().value_or(""); },
                    &TaskEditPresenter::saveDescription, &TaskEditPresenter::revertNotes})
{}

} // namespace tivora::ui::views
