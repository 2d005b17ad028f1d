#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/contexts/ContextsMainPresenter.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// The tasks of the chosen context, titled with its name: a quick-add bar whose tasks
// take the context, and edit mode with moves and trash.
class ContextsTasks final : public TaskListScreenOf<ContextsMainPresenter>
{
    TIVORA_STYLE_TYPE(ContextsTasks, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit ContextsTasks(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
