/*
 * Joins the project sub-menu and the project task list in one view stack with a slide layout;
 * groupingScreens makes both screens and receives `rows` for the list.
 */
#include "ui/views/taskList/projects/ProjectsMain.h"

#include <memory>

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/GroupingStack.h"
#include "ui/views/taskList/projects/ProjectTasks.h"
#include "ui/views/taskList/projects/ProjectsMenu.h"

namespace tivora::ui::views {

ProjectsMain::ProjectsMain(TaskRowFactories& rows)
    : ForwardingViewStack(model::NavigationSection::PROJECTS, std::make_unique<layouts::SlideLayout>(),
                          groupingScreens<ProjectsMenu, ProjectTasks>(rows))
{}

} // namespace tivora::ui::views
