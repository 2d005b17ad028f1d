/*
 * Sets up the shared grouping list with the context calls, its prompt and section name.
 */
#include "ui/views/taskEdit/context/ContextEditList.h"

#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

ContextEditList::ContextEditList() : GroupingEditList(TITLE, PROMPT, contextCalls())
{
    setName(model::NavigationSection::CONTEXT_EDIT_LIST);
}

} // namespace tivora::ui::views
