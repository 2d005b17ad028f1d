#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"
#include "ui/views/taskList/trash/TrashMainPresenter.h"

namespace tivora::ui::views {

// The Trash: the deleted tasks, which a tap does not open; in edit mode the selected
// ones go back to their lists, or the whole trash is emptied.
class TrashMain final : public TaskListScreenOf<TrashMainPresenter>
{
    TIVORA_STYLE_TYPE(TrashMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit TrashMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
