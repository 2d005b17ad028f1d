/*
 * Configures the shared list screen for the Next section with a fixed title, quick add, the bulk
 * bar and rows from the narrow renderer's factory.
 */
#include "ui/views/taskList/next/NextListMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

NextListMain::NextListMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::NEXT,
                        .title = "Next",
                        .input = Input::QuickAdd,
                        .bar = Bar::Bulk,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
