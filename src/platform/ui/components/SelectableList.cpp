/*
 * Adds a single selection to a list of rows and keeps it on its item while the data changes. Code
 * and clicks both go through select(), which stores the index and marks the two rows concerned,
 * but only a click dispatches a SelectionChangeEvent. List changes adjust the index directly and
 * leave the rows to fillRenderer(). A required selection is restored in commitProperties(), not at
 * the moment it is lost.
 */
#include "platform/ui/components/SelectableList.h"

#include "platform/ui/MouseEvent.h"
#include "platform/ui/components/SelectionChangeEvent.h"

namespace tivora::platform::ui {

using collections::CollectionChangeKind;

int SelectableList::itemCount() const
{
    return dataProvider() ? static_cast<int>(dataProvider()->length()) : 0;
}

void SelectableList::setSelectedIndex(int index)
{
    if (index < 0 || index >= itemCount())
        index = NO_SELECTION;
    select(index);
    // A required selection is restored at the next property pass.
    if (index == NO_SELECTION && requireSelection_)
        invalidateProperties();
}

std::any SelectableList::selectedItem() const
{
    // The index is checked against the current count as well, since it could lie past the end of a
    // list that has shrunk.
    if (selectedIndex_ == NO_SELECTION || selectedIndex_ >= itemCount())
        return {};
    return dataProvider()->itemAt(static_cast<std::size_t>(selectedIndex_));
}

void SelectableList::setSelectedItem(const std::any& item)
{
    std::optional<std::size_t> index = dataProvider() ? dataProvider()->indexOf(item) : std::nullopt;
    // An item that is not in the list, or a missing list, clears the selection.
    setSelectedIndex(index ? static_cast<int>(*index) : NO_SELECTION);
}

void SelectableList::setRequireSelection(bool required)
{
    requireSelection_ = required;
    invalidateProperties();
}

void SelectableList::setDataProvider(std::shared_ptr<ItemList> list)
{
    // The old list is let go first, and the selection is cleared while the rows still belong to
    // that list, so its marked row is unmarked.
    listChanges_.reset();
    select(NO_SELECTION);
    DataContainer::setDataProvider(std::move(list));
    // Listens with priority 1, so the index is already adjusted when the data group fills rows for
    // the same change.
    if (dataProvider())
        listChanges_ = dataProvider()->dispatcher().listen(
            collections::CollectionChangeEvent<int>::COLLECTION_CHANGE,
            [this](events::Event& event) { listChanged(event); }, 1);
    invalidateProperties();
}

void SelectableList::fillRenderer(IRenderer& renderer, int itemIndex, const std::any& data)
{
    DataContainer::fillRenderer(renderer, itemIndex, data);
    // Set both ways, so a renderer that showed the selected item before loses the mark when it is
    // filled for another.
    renderer.setSelected(itemIndex == selectedIndex_);
    renderer.setShowsCaret(itemIndex == selectedIndex_);
}

void SelectableList::commitProperties()
{
    DataContainer::commitProperties();
    if (requireSelection_ && selectedIndex_ == NO_SELECTION && itemCount() > 0)
        select(0);
}

void SelectableList::skinPartFound(const std::string& name, DisplayObject& part)
{
    DataContainer::skinPartFound(name, part);
    if (name == "dataGroup" && dataGroup()) {
        clicks_ = dataGroup()->listen(MouseEvent::CLICK, [this](events::Event& event) { clicked(event); });
        presses_ = dataGroup()->listen(MouseEvent::MOUSE_DOWN, [this](events::Event& event) { pressed(event); });
    }
}

void SelectableList::skinPartLost(const std::string& name, DisplayObject& part)
{
    if (name == "dataGroup") {
        clicks_.reset();
        presses_.reset();
    }
    DataContainer::skinPartLost(name, part);
}

DisplayObject* SelectableList::rowOf(events::Event& event) const
{
    // The renderer is the group's child the object stands in.
    auto* object = dynamic_cast<DisplayObject*>(event.target);
    // From a label inside a row this climbs to the row itself. A target outside the rows, such as
    // the group's own background, climbs past the top and gives null.
    while (object && object->displayParent() != dataGroup())
        object = object->displayParent();
    return object;
}

void SelectableList::pressed(events::Event& event)
{
    // Only a press taken by something inside the row counts: a row that is itself a
    // button takes its own presses.
    pressHandled_ = static_cast<MouseEvent&>(event).handled && event.target != rowOf(event);
}

void SelectableList::clicked(events::Event& event)
{
    DataGroup* group = dataGroup();
    // The exchange reads and clears the flag together, so a press handled inside a row suppresses
    // one click only.
    if (!group || !enabled() || std::exchange(pressHandled_, false))
        return;
    auto* renderer = dynamic_cast<IRenderer*>(rowOf(event));
    if (!renderer || renderer->itemIndex() == selectedIndex_)
        return;
    int old = selectedIndex_;
    select(renderer->itemIndex());
    // Sent after the index and the rows are updated, so listeners see the new state.
    SelectionChangeEvent changed(old, selectedIndex_);
    dispatchEvent(changed);
}

void SelectableList::select(int index)
{
    if (index == selectedIndex_)
        return;
    int old = std::exchange(selectedIndex_, index);
    // The old row is unmarked first; markRenderer() ignores NO_SELECTION on either side.
    markRenderer(old, false);
    markRenderer(index, true);
}

void SelectableList::markRenderer(int index, bool selected)
{
    if (index == NO_SELECTION || !dataGroup())
        return;
    // An index may have no renderer at the moment. Its row then gets the mark from fillRenderer().
    if (auto* renderer = dynamic_cast<IRenderer*>(dataGroup()->rendererAt(index))) {
        renderer->setSelected(selected);
        renderer->setShowsCaret(selected);
    }
}

void SelectableList::listChanged(const events::Event& event)
{
    ItemListChange change = dataProvider()->changeOf(event);
    int location = static_cast<int>(change.location);
    int count = static_cast<int>(change.count);
    // The selection stays with its item; it is told to no renderer here, since the
    // data group, which hears the change after this list, fills the renderers
    // concerned.
    switch (change.kind) {
    case CollectionChangeKind::Add:
        // With index 3 selected, adding 2 items at 3 pushes the selected item to 5, while adding
        // them at 4 leaves it at 3.
        if (selectedIndex_ >= location)
            selectedIndex_ += count;
        break;
    case CollectionChangeKind::Remove:
        // Removing 2 items at 1 moves a selection of 5 to 3. Removing 2 at 4 takes items 4 and 5,
        // so the selection is lost.
        if (selectedIndex_ >= location + count)
            selectedIndex_ -= count;
        else if (selectedIndex_ >= location)
            selectedIndex_ = NO_SELECTION;
        break;
    case CollectionChangeKind::Replace:
        // The index stays, so the replacement item becomes the selected one.
        break;
    case CollectionChangeKind::Reset:
        // A reset gives no way to follow the item, so the selection is dropped.
        selectedIndex_ = NO_SELECTION;
        break;
    }
    if (selectedIndex_ == NO_SELECTION && requireSelection_)
        invalidateProperties();
}

} // namespace tivora::platform::ui
