/*
 * Configures the shared task list screen for the Today section through one options object: fixed
 * title, quick-add input, bulk bar and narrow task rows.
 */
#include "ui/views/taskList/today/TodayListMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

TodayListMain::TodayListMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::TODAY,
                        .title = "Today",
                        .input = Input::QuickAdd,
                        .bar = Bar::Bulk,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
