#include "platform/ui/components/List.h"

#include "platform/ui/components/LabelItemRenderer.h"

namespace tivora::platform::ui {

List::List()
{
    setItemRenderer([] { return std::make_unique<LabelItemRenderer>(); });
}

void List::partAdded(const std::string& name, DisplayObject& part)
{
    SelectableList::partAdded(name, part);
    if (name == "scroller")
        scroller_ = dynamic_cast<Scroller*>(&part);
}

void List::partRemoved(const std::string& name, DisplayObject& part)
{
    if (name == "scroller")
        scroller_ = nullptr;
    SelectableList::partRemoved(name, part);
}

} // namespace tivora::platform::ui
