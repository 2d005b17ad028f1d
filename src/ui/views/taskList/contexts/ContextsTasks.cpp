/*
 * Configures the shared list screen for the context tasks section, with quick add, bulk bar and
 * narrow rows; no title is passed here.
 */
#include "ui/views/taskList/contexts/ContextsTasks.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

ContextsTasks::ContextsTasks(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::CONTEXT_TASKS,
                        .input = Input::QuickAdd,
                        .bar = Bar::Bulk,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
