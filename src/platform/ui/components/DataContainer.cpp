/*
 * Holds the list, renderer factory and label settings, and passes them to the data group whenever
 * the skin supplies one. The setters work with or without a group, because the values are kept
 * here and handed over in skinPartFound(). The group calls back into fillRenderer() for each
 * renderer it fills, and labelOf() picks the text.
 */
#include "platform/ui/components/DataContainer.h"

namespace tivora::platform::ui {

DataContainer::DataContainer() = default;

// The group holds a plain pointer to this object as its filler and may outlive it, so the pointer
// is cleared here.
DataContainer::~DataContainer()
{
    if (dataGroup_)
        dataGroup_->setRendererFiller(nullptr);
}

void DataContainer::setDataProvider(std::shared_ptr<ItemList> list)
{
    dataProvider_ = std::move(list);
    if (dataGroup_)
        dataGroup_->setDataProvider(dataProvider_);
}

void DataContainer::setItemRenderer(DataGroup::RendererFactory factory)
{
    factory_ = std::move(factory);
    if (dataGroup_)
        dataGroup_->setItemRenderer(factory_);
}

void DataContainer::setLabelField(std::string field)
{
    labelField_ = std::move(field);
    refillRenderers();
}

void DataContainer::setLabelFunction(LabelFunction function)
{
    labelFunction_ = std::move(function);
    refillRenderers();
}

QString DataContainer::labelOf(const std::any& item) const
{
    if (labelFunction_)
        return labelFunction_(item);
    if (dataProvider_ && !labelField_.empty()) {
        std::any field = dataProvider_->field(item, labelField_);
        // An item without the field falls through to its own text.
        if (field.has_value())
            return textOf(field);
    }
    return textOf(item);
}

void DataContainer::fillRenderer(IRenderer& renderer, int itemIndex, const std::any& data)
{
    renderer.setItemIndex(itemIndex);
    renderer.setLabel(labelOf(data));
    // Comes last, so a renderer that acts on its data already has its index and label.
    renderer.setData(data);
}

void DataContainer::refillRenderers()
{
    if (!dataGroup_ || !dataProvider_)
        return;
    // The group follows a new list only at its property pass, so it may still hold more renderers
    // than there are items: after going from 5 items to 3, renderers 3 and 4 are skipped.
    for (int i = 0; i < dataGroup_->numRenderers(); ++i)
        if (auto* renderer = dynamic_cast<IRenderer*>(dataGroup_->rendererAt(i));
            renderer && static_cast<std::size_t>(i) < dataProvider_->length())
            fillRenderer(*renderer, i, dataProvider_->itemAt(static_cast<std::size_t>(i)));
}

void DataContainer::skinPartFound(const std::string& name, DisplayObject& part)
{
    SkinnableComponent::skinPartFound(name, part);
    if (name != "dataGroup")
        return;
    dataGroup_ = dynamic_cast<DataGroup*>(&part);
    if (!dataGroup_)
        return;
    // Set before the factory and list, so that the renderers made from them get their labels from
    // this container.
    dataGroup_->setRendererFiller(this);
    if (factory_)
        dataGroup_->setItemRenderer(factory_);
    dataGroup_->setDataProvider(dataProvider_);
}

void DataContainer::skinPartLost(const std::string& name, DisplayObject& part)
{
    if (name == "dataGroup" && &part == dataGroup_) {
        dataGroup_->setRendererFiller(nullptr);
        // Makes the group stop listening to a list that this container goes on using.
        dataGroup_->setDataProvider(nullptr);
        dataGroup_ = nullptr;
    }
    SkinnableComponent::skinPartLost(name, part);
}

} // namespace tivora::platform::ui
