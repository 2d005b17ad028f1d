/*
 * Describes the archives screen as parts alone; input and bar keep their None defaults, so the
 * shared screen builds no input bar and shows no edit button.
 */
#include "ui/views/taskList/archives/ArchivesMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

ArchivesMain::ArchivesMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::ARCHIVES,
                        .title = "Archives",
                        .opensTasks = false,
                        .rows = rows.of<TaskRendererNarrow>()})
{}

} // namespace tivora::ui::views
