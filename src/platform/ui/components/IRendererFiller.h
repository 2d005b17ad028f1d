#pragma once

#include <any>

namespace tivora::platform::ui {

class IRenderer;

// Fills a renderer for its item: its position, its text, its item and, in a list,
// its selection. A data group fills its renderers itself unless a list around it
// takes this over.
class IRendererFiller
{
public:
    virtual ~IRendererFiller() = default;

    virtual void fillRenderer(IRenderer& renderer, int itemIndex, const std::any& data) = 0;
};

} // namespace tivora::platform::ui
