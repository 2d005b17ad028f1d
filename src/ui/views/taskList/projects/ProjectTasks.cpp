/*
 * Configures the shared list screen for the project tasks section, with quick add, bulk bar and
 * narrow rows; no title is passed here.
 */
#include "ui/views/taskList/projects/ProjectTasks.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

ProjectTasks::ProjectTasks(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::PROJECT_TASKS,
                        .input = Input::QuickAdd,
                        .bar = Bar::Bulk,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
