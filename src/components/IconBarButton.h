#pragma once

#include "components/IconButton.h"
#include "components/ItemRendererButton.h"

namespace tivora::components {

// A toggle of an icon bar, held by the bar as an item renderer: the icon of style
// "icon" while up, of "selectedIcon" in every other state (pressed, selected, hovered,
// disabled), never dimmed.
class IconBarButton : public ItemRendererButton<IconButton>
{
    TIVORA_STYLE_TYPE(IconBarButton, IconButton)

public:
    IconBarButton() : ItemRendererButton(true) {}

protected:
    void updateIcon() override { showIcon(getStyle(currentCSSState() == "up" ? "icon" : "selectedIcon")); }
};

} // namespace tivora::components
