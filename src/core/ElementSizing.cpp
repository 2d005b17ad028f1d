/*
 * Finds out at run time which sizing protocol an element supports and makes the matching call, so
 * that callers need not know the kind of their children.
 */
#include "core/ElementSizing.h"

#include <cmath>

#include "core/ISimpleLayoutElement.h"
#include "platform/ui/core/ILayoutElement.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::core {

void setElementSize(platform::ui::DisplayObject& element, double width, double height)
{
    // The order of the tests decides for an object that fits several kinds: only the first match
    // is called.
    if (auto* layoutElement = dynamic_cast<platform::ui::ILayoutElement*>(&element))
        layoutElement->setLayoutBoundsSize(width, height, false);
    else if (auto* simple = dynamic_cast<ISimpleLayoutElement*>(&element))
        simple->setLayoutBoundsSize(width, height);
    else if (auto* component = dynamic_cast<platform::ui::UIComponent*>(&element))
        component->setActualSize(width, height);
    else {
        element.setWidth(width);
        element.setHeight(height);
    }
}

void setElementPosition(platform::ui::DisplayObject& element, double x, double y)
{
    if (auto* layoutElement = dynamic_cast<platform::ui::ILayoutElement*>(&element))
        layoutElement->setLayoutBoundsPosition(x, y, false);
    else if (auto* simple = dynamic_cast<ISimpleLayoutElement*>(&element))
        simple->setLayoutBoundsPosition(x, y);
    else
        element.setPos(x, y);
}

bool isDrawableSize(double width, double height)
{
    // NaN compares unequal to 0, so it needs its own test. Negative and infinite sides pass.
    return width != 0 && height != 0 && !std::isnan(width) && !std::isnan(height);
}

} // namespace tivora::core
