#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/future/FutureMainPresenter.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// Future: the tasks of the chosen day and a quick-add bar for that day; no edit
// mode. Its column ends with the list, so that the day strip can follow it.
class FutureMain final : public TaskListScreenOf<FutureMainPresenter>
{
    TIVORA_STYLE_TYPE(FutureMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit FutureMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
