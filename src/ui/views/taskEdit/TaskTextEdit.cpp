#include "ui/views/taskEdit/TaskTextEdit.h"

#include <memory>

#include "model/vos/Task.h"
#include "platform/ui/Stage.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

TaskTextEdit::TaskTextEdit(const char* name, const QString& title, const char* inputName) : EditScreen(name, title)
{
    auto input = std::make_unique<platform::ui::TextArea>();
    input->setName(inputName);
    input_ = addContent(std::move(input));
}

TaskTextEdit::~TaskTextEdit() = default;

void TaskTextEdit::done()
{
    dropFocus();
    save(*model(), input_->text().toStdString());
}

void TaskTextEdit::cancel()
{
    dropFocus();
    revert(*model());
}

void TaskTextEdit::modelChanged(TaskEditPresenter&)
{
    watch(TaskEditPresenter::TASK_CHANGED, [this] {
        followTask();
        show();
    });
    followTask();
    show();
}

void TaskTextEdit::followTask()
{
    taskChanges_.reset();
    if (const auto& task = model()->task())
        taskChanges_ = task->listen(model::Task::TASK_CHANGE, [this](platform::events::Event&) { show(); });
}

void TaskTextEdit::show()
{
    if (model()->task())
        input_->setText(QString::fromStdString(read(*model())));
}

void TaskTextEdit::dropFocus()
{
    platform::ui::Stage* on = stage();
    if (!on)
        return;
    for (platform::ui::DisplayObject* at = on->focus(); at; at = at->displayParent())
        if (at == input_) {
            on->setFocus(nullptr);
            return;
        }
}

} // namespace tivora::ui::views
