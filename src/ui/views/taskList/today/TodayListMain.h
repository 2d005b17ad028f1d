#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"
#include "ui/views/taskList/today/TodayListMainPresenter.h"

namespace tivora::ui::views {

// Today: its tasks, a quick-add bar whose tasks are for today, and edit mode with
// moves and trash.
class TodayListMain final : public TaskListScreenOf<TodayListMainPresenter>
{
    TIVORA_STYLE_TYPE(TodayListMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit TodayListMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
