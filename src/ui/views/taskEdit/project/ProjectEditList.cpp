/*
 * Sets up the shared grouping list with the project calls, its prompt and section name.
 */
#include "ui/views/taskEdit/project/ProjectEditList.h"

#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

ProjectEditList::ProjectEditList() : GroupingEditList(TITLE, PROMPT, projectCalls())
{
    setName(model::NavigationSection::PROJECTS_EDIT_LIST);
}

} // namespace tivora::ui::views
