/*
 * Configures the shared task list screen for the trash, with its own bar and row renderer; no
 * input is named, so that option keeps its default.
 */
#include "ui/views/taskList/trash/TrashMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskTrashRendererNarrow.h"

namespace tivora::ui::views {

TrashMain::TrashMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::TRASH,
                        .title = "Trash",
                        .bar = Bar::Trash,
                        .opensTasks = false,
                        .rows = rows.of<TaskTrashRendererNarrow>()})
{}

} // namespace tivora::ui::views
