/*
 * Configures the shared task list screen for one tag, with narrow rows, quick-add input and the
 * bulk bar; no title is set here.
 */
#include "ui/views/taskList/tags/TagsTasks.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

TagsTasks::TagsTasks(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::TAG_TASKS,
                        .input = Input::QuickAdd,
                        .bar = Bar::Bulk,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
