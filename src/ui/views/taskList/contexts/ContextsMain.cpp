#include "ui/views/taskList/contexts/ContextsMain.h"

#include <memory>

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/contexts/ContextsMenu.h"

namespace tivora::ui::views {

ContextsMain::ContextsMain()
    : ForwardingViewStack(model::NavigationSection::CONTEXTS, std::make_unique<layouts::SlideLayout>(),
                          viewsOf<ContextsMenu>())
{}

} // namespace tivora::ui::views
