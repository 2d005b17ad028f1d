/*
 * Builds the tags section as a forwarding stack with its own slide layout, from a TagsMenu and a
 * TagsTasks made by the shared groupingScreens helper.
 */
#include "ui/views/taskList/tags/TagsMain.h"

#include <memory>

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/GroupingStack.h"
#include "ui/views/taskList/tags/TagsMenu.h"
#include "ui/views/taskList/tags/TagsTasks.h"

namespace tivora::ui::views {

TagsMain::TagsMain(TaskRowFactories& rows)
    : ForwardingViewStack(model::NavigationSection::TAGS, std::make_unique<layouts::SlideLayout>(),
                          groupingScreens<TagsMenu, TagsTasks>(rows))
{}

} // namespace tivora::ui::views
