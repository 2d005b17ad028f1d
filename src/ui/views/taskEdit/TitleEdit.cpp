/*
 * Binds the shared text screen to the task's title.
 */
#include "ui/views/taskEdit/TitleEdit.h"

#include "model/constants/NavigationSection.h"
#include "model/vos/Task.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

// A task without a title shows empty text. The lambda captures nothing, so it converts to the
// plain function pointer `read`.
TitleEdit::TitleEdit()
    : TaskTextEdit(model::NavigationSection::TITLE_EDIT, "Title", "titleInput",
                   {[](const TaskEditPresenter& model) { return model.task()->title().value_or(""); },
                    &TaskEditPresenter::saveTitle, &TaskEditPresenter::revertTitle})
{}

} // namespace tivora::ui::views
