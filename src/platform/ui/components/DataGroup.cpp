/*
 * Keeps one renderer per list item, at the item's index, by following the list's change events. A
 * new list or factory only sets a flag, and commitProperties() then rebuilds in one go; single
 * changes to the current list are applied at once by listChanged(). Renderers are filled by the
 * filler if one is set, else by the group itself. Listeners hear of a renderer after it is made
 * and filled, and before it leaves.
 */
#include "platform/ui/components/DataGroup.h"

#include "platform/ui/components/RendererLifeEvent.h"
#include "platform/ui/layouts/VerticalLayout.h"

namespace tivora::platform::ui {

using collections::CollectionChangeKind;

// Rows touch each other and stretch across the group until another layout is set.
DataGroup::DataGroup()
{
    auto column = std::make_unique<VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(HorizontalAlign::Justify);
    setLayout(std::move(column));
}

DataGroup::~DataGroup() = default;

void DataGroup::setDataProvider(std::shared_ptr<ItemList> list)
{
    if (list == dataProvider_)
        return;
    // Stops listening before the old list is let go, as this may be its last owner.
    listChanges_.reset();
    dataProvider_ = std::move(list);
    if (dataProvider_)
        listChanges_ = dataProvider_->dispatcher().listen(collections::CollectionChangeEvent<int>::COLLECTION_CHANGE,
                                                          [this](events::Event& event) { listChanged(event); });
    dataProviderChanged_ = true;
    invalidateProperties();
}

void DataGroup::setItemRenderer(RendererFactory factory)
{
    factory_ = std::move(factory);
    renderersChanged_ = true;
    invalidateProperties();
}

// The filler is not owned and must be cleared before it dies. Renderers already made keep what
// they were filled with.
void DataGroup::setRendererFiller(IRendererFiller* filler)
{
    filler_ = filler;
}

void DataGroup::fillRenderer(IRenderer& renderer, int itemIndex, const std::any& data)
{
    renderer.setItemIndex(itemIndex);
    renderer.setLabel(textOf(data));
    renderer.setData(data);
}

void DataGroup::commitProperties()
{
    LayoutGroup::commitProperties();
    if (renderersChanged_) {
        renderersChanged_ = false;
        // One rebuild serves both flags, since reset() reads the current list.
        dataProviderChanged_ = false;
        // Renderers of another class: none of the old ones is kept.
        while (numRenderers() > 0)
            removeRenderers(static_cast<std::size_t>(numRenderers() - 1), 1);
        reset();
    } else if (dataProviderChanged_) {
        dataProviderChanged_ = false;
        reset();
    }
}

void DataGroup::listChanged(const events::Event& event)
{
    // A new list is shown whole at the next property pass.
    if (dataProviderChanged_ || renderersChanged_ || !dataProvider_)
        return;
    // Reached only when no rebuild is pending, so the change's positions match the renderers now
    // held.
    ItemListChange change = dataProvider_->changeOf(event);
    switch (change.kind) {
    case CollectionChangeKind::Add:
        addRenderers(change.location, change.count);
        break;
    case CollectionChangeKind::Remove:
        removeRenderers(change.location, change.count);
        break;
    case CollectionChangeKind::Replace:
        refill(change.location, change.count);
        break;
    case CollectionChangeKind::Reset:
        reset();
        break;
    }
}

void DataGroup::fill(LightElement& renderer, std::size_t index)
{
    auto* itemRenderer = dynamic_cast<IRenderer*>(&renderer);
    if (!itemRenderer || !dataProvider_ || index >= dataProvider_->length())
        return;
    IRendererFiller& filler = filler_ ? *filler_ : static_cast<IRendererFiller&>(*this);
    filler.fillRenderer(*itemRenderer, static_cast<int>(index), dataProvider_->itemAt(index));
}

void DataGroup::addRenderers(std::size_t location, std::size_t count)
{
    // Without a factory nothing is made; setItemRenderer() later leads to a reset that catches up
    // with the list.
    if (!factory_)
        return;
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_ptr<LightElement> made = factory_();
        if (!made)
            continue;
        std::size_t index = location + i;
        LightElement* renderer = addElementAt(std::move(made), static_cast<int>(index));
        fill(*renderer, index);
        announce(RendererLifeEvent::RENDERER_MADE, *renderer, index, dataProvider_->itemAt(index));
    }
    // The renderers pushed back need new indices: 2 added at 1 in a group of 4 turn the old 1, 2
    // and 3 into 3, 4 and 5.
    renumberFrom(location + count);
}

void DataGroup::removeRenderers(std::size_t location, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // Reads the same position each time, because every removal moves the next renderer into
        // it. Removing 2 at 1 from a group of 5 takes the old 1 and 2, and the old 3 and 4 become
        // 1 and 2.
        LightElement* renderer = rendererAt(static_cast<int>(location));
        if (!renderer)
            break;
        auto* itemRenderer = dynamic_cast<IRenderer*>(renderer);
        // Announced while the renderer is still in the group. The data comes from the renderer, as
        // the item may have left the list already.
        announce(RendererLifeEvent::RENDERER_LEAVING, *renderer, location,
                 itemRenderer ? itemRenderer->data() : std::any());
        removeElement(renderer);
    }
    renumberFrom(location);
}

void DataGroup::refill(std::size_t location, std::size_t count)
{
    for (std::size_t i = location; i < location + count; ++i)
        if (LightElement* renderer = rendererAt(static_cast<int>(i)))
            fill(*renderer, i);
}

// Reuses the renderers it can. With 5 renderers and 3 items, the last 2 go and the first 3 are
// refilled; with 3 renderers and 5 items, 3 are refilled and 2 added at index 3. No list counts as
// no items.
void DataGroup::reset()
{
    std::size_t items = dataProvider_ ? dataProvider_->length() : 0;
    std::size_t kept = std::min(items, static_cast<std::size_t>(numRenderers()));
    if (static_cast<std::size_t>(numRenderers()) > items)
        removeRenderers(items, static_cast<std::size_t>(numRenderers()) - items);
    refill(0, kept);
    if (items > kept)
        addRenderers(kept, items - kept);
}

// Sets the index alone, without filling again, and skips renderers whose index is already right.
void DataGroup::renumberFrom(std::size_t location)
{
    for (int i = static_cast<int>(location); i < numRenderers(); ++i)
        if (auto* renderer = dynamic_cast<IRenderer*>(rendererAt(i)); renderer && renderer->itemIndex() != i)
            renderer->setItemIndex(i);
}

void DataGroup::announce(const char* type, LightElement& renderer, std::size_t index, const std::any& data)
{
    // Spares building the event, with its copy of the data, when nobody listens.
    if (!hasEventListener(type))
        return;
    RendererLifeEvent event(type, &renderer, static_cast<int>(index), data);
    dispatchEvent(event);
}

} // namespace tivora::platform::ui
