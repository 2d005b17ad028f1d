#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/next/NextListMainPresenter.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// Next: its tasks, a quick-add bar, and edit mode with moves and trash.
class NextListMain final : public TaskListScreenOf<NextListMainPresenter>
{
    TIVORA_STYLE_TYPE(NextListMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit NextListMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
