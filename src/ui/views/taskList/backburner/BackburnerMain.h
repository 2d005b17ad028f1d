#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/backburner/BackburnerMainPresenter.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// Back Burner: the delayed tasks, a quick-add bar, and edit mode with moves and
// trash.
class BackburnerMain final : public TaskListScreenOf<BackburnerMainPresenter>
{
    TIVORA_STYLE_TYPE(BackburnerMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit BackburnerMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
