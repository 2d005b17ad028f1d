#pragma once

#include <any>

namespace tivora::platform::ui {

class IItemRenderer;

// Fills a renderer for its item: its position, its text, its item and, in a list,
// its selection. A data group fills its renderers itself unless a list around it
// takes this over.
class IRendererUpdater
{
public:
    virtual ~IRendererUpdater() = default;

    virtual void updateRenderer(IItemRenderer& renderer, int itemIndex, const std::any& data) = 0;
};

} // namespace tivora::platform::ui
