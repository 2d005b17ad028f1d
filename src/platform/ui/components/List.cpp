/*
 * Gives a selectable list label rows by default and keeps a pointer to its skin's scroller while
 * that part is present.
 */
#include "platform/ui/components/List.h"

#include "platform/ui/components/LabelItemRenderer.h"

namespace tivora::platform::ui {

List::List()
{
    setItemRenderer([] { return std::make_unique<LabelItemRenderer>(); });
}

void List::skinPartFound(const std::string& name, DisplayObject& part)
{
    SelectableList::skinPartFound(name, part);
    // A part of this name that is no Scroller leaves the pointer null.
    if (name == "scroller")
        scroller_ = dynamic_cast<Scroller*>(&part);
}

void List::skinPartLost(const std::string& name, DisplayObject& part)
{
    if (name == "scroller")
        scroller_ = nullptr;
    SelectableList::skinPartLost(name, part);
}

} // namespace tivora::platform::ui
