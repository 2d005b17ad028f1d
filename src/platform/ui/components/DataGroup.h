#pragma once

#include <functional>
#include <memory>

#include "platform/ui/components/IRenderer.h"
#include "platform/ui/components/IRendererFiller.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/components/LayoutGroup.h"

namespace tivora::platform::ui {

// A group that shows the items of a list, one renderer each, made by its renderer
// factory, in the items' order. Every renderer exists (none is recycled as the group
// scrolls). It follows the list: an item added, removed or replaced touches only its
// own renderer (those after it only learn their new position); a reset, and a new
// list, give the renderers there are the items in order, making or dropping the
// difference. A renderer is added before it is filled, so its children exist when it
// gets its item.
//
// Events: "rendererMade", "rendererLeaving" (RendererLifeEvent).
class DataGroup : public LayoutGroup, public IRendererFiller
{
    TIVORA_STYLE_TYPE(DataGroup, LayoutGroup)

public:
    using RendererFactory = std::function<std::unique_ptr<LightElement>()>;

    DataGroup();
    ~DataGroup() override;

    const std::shared_ptr<ItemList>& dataProvider() const { return dataProvider_; }
    // Shown from the next property pass on.
    void setDataProvider(std::shared_ptr<ItemList> list);
    // The renderers are made again from the next property pass on.
    void setItemRenderer(RendererFactory factory);
    // Who fills the renderers; none: the group.
    void setRendererFiller(IRendererFiller* filler);

    int numRenderers() const { return numElements(); }
    // The renderer of the item at `index`; none outside the list.
    LightElement* rendererAt(int index) const { return getElementAt(index); }

    // Fills with the position, the item's text (empty for an item that is no text or
    // number) and the item.
    void fillRenderer(IRenderer& renderer, int itemIndex, const std::any& data) override;

protected:
    void commitProperties() override;

private:
    void listChanged(const events::Event& event);
    void addRenderers(std::size_t location, std::size_t count);
    void removeRenderers(std::size_t location, std::size_t count);
    void refill(std::size_t location, std::size_t count);
    void reset();
    void renumberFrom(std::size_t location);
    void fill(LightElement& renderer, std::size_t index);
    void announce(const char* type, LightElement& renderer, std::size_t index, const std::any& data);

    std::shared_ptr<ItemList> dataProvider_;
    RendererFactory factory_;
    IRendererFiller* filler_ = nullptr;
    events::Subscription listChanges_;
    bool dataProviderChanged_ = false;
    bool renderersChanged_ = false;
};

} // namespace tivora::platform::ui
