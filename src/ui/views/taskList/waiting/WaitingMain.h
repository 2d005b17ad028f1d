#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"
#include "ui/views/taskList/waiting/WaitingMainPresenter.h"

namespace tivora::ui::views {

// Waiting: the tasks waiting on someone, without a quick-add bar; in edit mode its
// tasks move only to the trash.
class WaitingMain final : public TaskListScreenOf<WaitingMainPresenter>
{
    TIVORA_STYLE_TYPE(WaitingMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit WaitingMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
