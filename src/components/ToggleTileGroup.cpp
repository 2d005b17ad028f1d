/*
 * Lays the group's children out as a grid, in child order. measure adds up the preferred sizes
 * with paddings and margins, and updateDisplayList walks the same order to place each child. Both
 * call UIComponent directly, passing over the layout of the group classes in between.
 */
#include "components/ToggleTileGroup.h"

#include "core/ElementSizing.h"
#include "core/ISimpleLayoutElement.h"
#include "platform/ui/core/ILayoutElement.h"

namespace tivora::components {

using platform::ui::LightElement;

void ToggleTileGroup::measure()
{
    UIComponent::measure();
    std::vector<LightElement*> children = elements();
    double width = paddingLeft + paddingRight + marginLeft + marginRight;
    double height = paddingTop + paddingBottom + marginTop + marginBottom;
    // At least one column, since the count is used as a divisor below.
    std::size_t columns = columnCount > 0 ? static_cast<std::size_t>(columnCount) : 1;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The first row sets the width and each row's first child adds to the height. With five
        // children in two columns, children 0 and 1 give the width, and children 0, 2 and 4 the
        // height.
        if (i < columns)
            width += children[i]->getPreferredBoundsWidth();
        if (i % columns == 0)
            height += children[i]->getPreferredBoundsHeight();
    }
    setMeasuredWidth(width);
    setMeasuredHeight(height);
}

void ToggleTileGroup::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // The background fills the box inside the margins, paddings included: a width of 100 with
    // margins of 5 gives it 90.
    double innerWidth = width - marginLeft - marginRight;
    double innerHeight = height - marginTop - marginBottom;
    if (background && (dynamic_cast<platform::ui::ILayoutElement*>(background.data()) ||
                       dynamic_cast<core::ISimpleLayoutElement*>(background.data()))) {
        core::setElementSize(*background, innerWidth, innerHeight);
        core::setElementPosition(*background, marginLeft, marginTop);
    }
    std::vector<LightElement*> children = elements();
    std::size_t columns = columnCount > 0 ? static_cast<std::size_t>(columnCount) : 1;
    double left = marginLeft + paddingLeft;
    double x = left;
    double y = marginTop + paddingTop;
    for (std::size_t i = 0; i < children.size(); ++i) {
        LightElement* child = children[i];
        // The size is set before the position moves on, because the next x or y is read from the
        // child's layout bounds.
        child->setLayoutBoundsSize(child->getPreferredBoundsWidth(), child->getPreferredBoundsHeight());
        child->setLayoutBoundsPosition(x, y);
        if ((i + 1) % columns != 0) {
            x += child->getLayoutBoundsWidth();
        } else {
            x = left;
            y += child->getLayoutBoundsHeight();
        }
    }
}

} // namespace tivora::components
