#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/projects/ProjectsMainPresenter.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// The tasks of the chosen project, titled with its name: a quick-add bar whose tasks
// go into the project, and edit mode with moves and trash.
class ProjectTasks final : public TaskListScreenOf<ProjectsMainPresenter>
{
    TIVORA_STYLE_TYPE(ProjectTasks, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit ProjectTasks(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
