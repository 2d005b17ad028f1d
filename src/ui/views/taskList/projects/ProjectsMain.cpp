#include "ui/views/taskList/projects/ProjectsMain.h"

#include <memory>

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/projects/ProjectsMenu.h"

namespace tivora::ui::views {

ProjectsMain::ProjectsMain()
    : ForwardingViewStack(model::NavigationSection::PROJECTS, std::make_unique<layouts::SlideLayout>(),
                          viewsOf<ProjectsMenu>())
{}

} // namespace tivora::ui::views
