/*
 * Configures the shared list screen for the Future section with a fixed title, quick add and
 * narrow rows; `bar` stays at its default.
 */
#include "ui/views/taskList/future/FutureMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

FutureMain::FutureMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::FUTURE,
                        .title = "Future",
                        .input = Input::QuickAdd,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
