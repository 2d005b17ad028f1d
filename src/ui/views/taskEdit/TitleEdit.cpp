#include "ui/views/taskEdit/TitleEdit.h"

#include "model/constants/NavigationSection.h"
#include "model/vos/Task.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

TitleEdit::TitleEdit() : TaskTextEdit(model::NavigationSection::TITLE_EDIT, "Title", "titleInput") {}

std::string TitleEdit::read(const TaskEditPresenter& model) const
{
    return model.task()->title().value_or("");
}

void TitleEdit::save(TaskEditPresenter& model, const std::string& text)
{
    model.saveTitle(text);
}

void TitleEdit::revert(TaskEditPresenter& model)
{
    model.revertTitle();
}

} // namespace tivora::ui::views
