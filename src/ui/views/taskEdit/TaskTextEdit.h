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
    TaskTextEdit(const char* name, const QString& title, const char* inputName);

    // The field's value in the working copy.
    virtual std::string read(const TaskEditPresenter& model) const = 0;
    virtual void save(TaskEditPresenter& model, const std::string& text) = 0;
    virtual void revert(TaskEditPresenter& model) = 0;

private:
    void done() final;
    void cancel() final;
    void modelChanged(TaskEditPresenter& model) final;
    void followTask();
    void show();
    void dropFocus();

    QPointer<platform::ui::TextArea> input_;
    platform::events::Subscription taskChanges_;
};

} // namespace tivora::ui::views
