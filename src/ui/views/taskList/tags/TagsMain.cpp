#include "ui/views/taskList/tags/TagsMain.h"

#include <memory>

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/tags/TagsMenu.h"

namespace tivora::ui::views {

TagsMain::TagsMain()
    : ForwardingViewStack(model::NavigationSection::TAGS, std::make_unique<layouts::SlideLayout>(), viewsOf<TagsMenu>())
{}

} // namespace tivora::ui::views
