/*
 * Sets up the shared grouping item screen with the project calls and its section name.
 */
#include "ui/views/taskEdit/project/ProjectEditItem.h"

#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

ProjectEditItem::ProjectEditItem() : GroupingEditItem(TITLE, projectCalls())
{
    setName(model::NavigationSection::PROJECTS_EDIT_ITEM);
}

} // namespace tivora::ui::views
