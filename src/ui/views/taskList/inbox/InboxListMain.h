#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/inbox/InboxListMainPresenter.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

class TaskEditPresenter;

// The Inbox: the unprocessed tasks, each with where it came from, a quick-add bar,
// and edit mode with moves and trash. It also holds the task editor's presenter,
// which its own controls never call.
class InboxListMain final : public TaskListScreenOf<InboxListMainPresenter>
{
    TIVORA_STYLE_TYPE(InboxListMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit InboxListMain(TaskRowFactories& rows);

    TaskEditPresenter* editModel() const { return editModel_; }
    // Borrowed, like the list's presenter.
    void setEditModel(TaskEditPresenter* model) { editModel_ = model; }

private:
    TaskEditPresenter* editModel_ = nullptr;
};

} // namespace tivora::ui::views
