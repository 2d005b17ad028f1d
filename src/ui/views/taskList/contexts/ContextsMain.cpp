/*
 * Combines the contexts menu and the context's task screen into one view stack with a slide
 * layout, passing the row factories on to groupingScreens().
 */
#include "ui/views/taskList/contexts/ContextsMain.h"

#include <memory>

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/GroupingStack.h"
#include "ui/views/taskList/contexts/ContextsMenu.h"
#include "ui/views/taskList/contexts/ContextsTasks.h"

namespace tivora::ui::views {

ContextsMain::ContextsMain(TaskRowFactories& rows)
    : ForwardingViewStack(model::NavigationSection::CONTEXTS, std::make_unique<layouts::SlideLayout>(),
                          groupingScreens<ContextsMenu, ContextsTasks>(rows))
{}

} // namespace tivora::ui::views
