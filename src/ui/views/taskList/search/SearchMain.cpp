/*
 * Sets up the search screen by passing the shared list screen one set of options: search input,
 * bulk bar, help text and rows made by the `TaskRendererNarrow` factory.
 */
#include "ui/views/taskList/search/SearchMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

SearchMain::SearchMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::SEARCH,
                        .title = "Search",
                        .input = Input::Search,
                        .bar = Bar::Bulk,
                        .help = SEARCH_HELP,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
