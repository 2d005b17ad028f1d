/*
 * A selectable list whose constructor sets a factory that makes ButtonBarItem renderers.
 */
#include "platform/ui/components/ButtonBar.h"

#include "platform/ui/components/ButtonBarItem.h"

namespace tivora::platform::ui {

ButtonBar::ButtonBar()
{
    setItemRenderer([] { return std::make_unique<ButtonBarItem>(); });
}

} // namespace tivora::platform::ui
