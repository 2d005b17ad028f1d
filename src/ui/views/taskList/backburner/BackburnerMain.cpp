/*
 * Describes the back burner screen as parts from which the shared screen builds its input and bulk
 * bar; opensTasks keeps its default, so a tap opens the task.
 */
#include "ui/views/taskList/backburner/BackburnerMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

BackburnerMain::BackburnerMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::BACKBURNER,
                        .title = "Back Burner",
                        .input = Input::QuickAdd,
                        .bar = Bar::Bulk,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
