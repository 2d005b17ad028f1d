/*
 * Configures the shared task list screen for the Waiting section, with narrow rows and the bulk
 * bar; the input option keeps its default.
 */
#include "ui/views/taskList/waiting/WaitingMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

WaitingMain::WaitingMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::WAITING,
                        .title = "Waiting",
                        .bar = Bar::Bulk,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
