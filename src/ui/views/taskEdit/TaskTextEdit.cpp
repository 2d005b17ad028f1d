/*
 * Keeps a text area in step with one text field of the task, reaching that field through the
 * pointers in `field_`. Loading a task or a change notice from it leads to showText(), while Done
 * and Cancel go to the presenter.
 */
#include "ui/views/taskEdit/TaskTextEdit.h"

#include <memory>

#include "model/vos/Task.h"
#include "platform/ui/Stage.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

TaskTextEdit::TaskTextEdit(const char* name, const QString& title, const char* inputName, Field field)
    : EditScreen(name, title), field_(field)
{
    auto input = std::make_unique<platform::ui::TextArea>();
    input->setName(inputName);
    input_ = addContent(std::move(input));
}

TaskTextEdit::~TaskTextEdit() = default;

void TaskTextEdit::done()
{
    dropFocus();
    (model()->*field_.save)(input_->text().toStdString());
}

void TaskTextEdit::cancel()
{
    dropFocus();
    (model()->*field_.revert)();
}

void TaskTextEdit::show()
{
    // The new subscription replaces the one on the task shown before.
    taskChanges_ = model()->task()->listen(model::Task::TASK_CHANGE, [this](platform::events::Event&) { showText(); });
    showText();
}

void TaskTextEdit::showText()
{
    input_->setText(QString::fromStdString(field_.read(*model())));
}

void TaskTextEdit::dropFocus()
{
    platform::ui::Stage* on = stage();
    if (!on)
        return;
    // The focus may sit on a child of the text area, so the walk goes up through the parents;
    // focus held elsewhere is left alone.
    for (platform::ui::DisplayObject* at = on->focus(); at; at = at->displayParent())
        if (at == input_) {
            on->setFocus(nullptr);
            return;
        }
}

} // namespace tivora::ui::views
