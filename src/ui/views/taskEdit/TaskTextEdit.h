#pragma once

#include <QPointer>
#include <QString>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/TextArea.h"
#include "ui/views/taskEdit/EditScreen.h"

namespace tivora::ui::views {

// A screen of one text field of the task in a wrapping text area: it shows the working
// copy's text on each load of a task and on each change notice of the copy, and drops
// the keyboard on Done and Cancel.
class TaskTextEdit : public EditScreen
{
public:
    ~TaskTextEdit() override;

    platform::ui::TextArea* input() const { return input_; }

protected:
    // The field's value in the working copy, and the presenter's save and revert of it.
    struct Field
    {
        std::string (*read)(const TaskEditPresenter& model);
        void (TaskEditPresenter::*save)(const std::string& text);
        void (TaskEditPresenter::*revert)();
    };

    TaskTextEdit(const char* name, const QString& title, const char* inputName, Field field);

private:
    void done() final;
    void cancel() final;
    // Follows the loaded task's change notices, then shows its text.
    void show() final;
    void showText();
    void dropFocus();

    Field field_;
    QPointer<platform::ui::TextArea> input_;
    platform::events::Subscription taskChanges_;
};

} // namespace tivora::ui::views
