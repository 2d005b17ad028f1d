/*
 * Stacks the project list and the single project screen under one section, the list first, with a
 * slide layout moving between the two views.
 */
#include "ui/views/taskEdit/project/ProjectEditMain.h"

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/project/ProjectEditItem.h"
#include "ui/views/taskEdit/project/ProjectEditList.h"

namespace tivora::ui::views {

ProjectEditMain::ProjectEditMain()
    : ForwardingViewStack(model::NavigationSection::PROJECTS_EDIT, std::make_unique<layouts::SlideLayout>(),
                          viewsOf<ProjectEditList, ProjectEditItem>())
{}

} // namespace tivora::ui::views
