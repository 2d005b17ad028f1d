/*
 * Stores the items, the chosen item and the marked cell of a list. A new item is stored before
 * "change" goes out, so a listener already reads it. The cell's mark moves by a separate call.
 */
#include "widgets/ListBase.h"

#include "platform/ui/components/IRenderer.h"

namespace tivora::widgets {

ListBase::ListBase() = default;

ListBase::~ListBase() = default;

void ListBase::setDataProvider(std::shared_ptr<IndexedItems> items)
{
    if (items == dataProvider_)
        return;
    dataProvider_ = std::move(items);
    invalidateProperties();
    invalidateSize();
    invalidateDisplayList();
}

void ListBase::setSelectedItem(const std::any& item)
{
    if (sameItem(item, selectedItem_))
        return;
    selectedItem_ = item;
    announceChange();
}

void ListBase::setSelectedElement(platform::ui::LightElement* cell)
{
    auto* marked = dynamic_cast<platform::ui::IRenderer*>(cell);
    if (cell == selectedElement_ && (!marked || marked->selected()))
        return;
    // The held pointer turns null when its cell is destroyed, so a dead cell is not unmarked.
    if (auto* previous = dynamic_cast<platform::ui::IRenderer*>(selectedElement_.data()))
        previous->setSelected(false);
    selectedElement_ = cell;
    if (marked)
        marked->setSelected(true);
}

bool ListBase::sameItem(const std::any& first, const std::any& second) const
{
    if (dataProvider_)
        return dataProvider_->same(first, second);
    // Without a list nothing can compare two filled items, so they count as different and writing
    // one again announces it again.
    return !first.has_value() && !second.has_value();
}

void ListBase::announceChange()
{
    platform::events::Event changed(CHANGE);
    dispatchEvent(changed);
}

} // namespace tivora::widgets
