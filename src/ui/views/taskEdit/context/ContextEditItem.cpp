/*
 * Sets up the shared grouping item screen with the context calls and its section name.
 */
#include "ui/views/taskEdit/context/ContextEditItem.h"

#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

ContextEditItem::ContextEditItem() : GroupingEditItem(TITLE, contextCalls())
{
    setName(model::NavigationSection::CONTEXT_EDIT_ITEM);
}

} // namespace tivora::ui::views
