/*
 * Gives a display object the answers a layout asks for: preferred, minimum, maximum and given
 * size, position, percent sizes and constraints. NaN means "not set" for the stored sizes, and the
 * getters turn it into a fallback when read. The setters of bounds, percents and constraints store
 * the value and ask the parent component to measure and lay out again, while the layout's own two
 * setters store or move without asking, so a layout pass does not restart itself from here. A
 * change of parent or stage is also the moment when an element not yet initialized may become so.
 */
#include "platform/ui/core/LightElement.h"

#include <algorithm>

#include "platform/ui/Stage.h"
#include "platform/ui/core/ElementTree.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::platform::ui {

namespace {

double orElse(double value, double fallback)
{
    return std::isnan(value) ? fallback : value;
}

} // namespace

LightElement::LightElement() = default;

double LightElement::getPreferredBoundsWidth(bool) const
{
    return width();
}

double LightElement::getPreferredBoundsHeight(bool) const
{
    return height();
}

double LightElement::getMinBoundsWidth(bool) const
{
    return orElse(minWidth_, 0);
}

double LightElement::getMinBoundsHeight(bool) const
{
    return orElse(minHeight_, 0);
}

double LightElement::getMaxBoundsWidth(bool) const
{
    return orElse(maxWidth_, DEFAULT_MAX);
}

double LightElement::getMaxBoundsHeight(bool) const
{
    return orElse(maxHeight_, DEFAULT_MAX);
}

// Until a layout gives a size, the preferred one is reported. With a content width of 40 this
// returns 40; after setLayoutBoundsSize(100, NaN) it returns 100, and the height is the preferred
// height stored at that call.
double LightElement::getLayoutBoundsWidth(bool postLayoutTransform) const
{
    return orElse(layoutWidth_, getPreferredBoundsWidth(postLayoutTransform));
}

double LightElement::getLayoutBoundsHeight(bool postLayoutTransform) const
{
    return orElse(layoutHeight_, getPreferredBoundsHeight(postLayoutTransform));
}

double LightElement::getLayoutBoundsX(bool) const
{
    return x();
}

double LightElement::getLayoutBoundsY(bool) const
{
    return y();
}

void LightElement::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    // NaN lets the layout leave a dimension to the element. The preferred value is resolved and
    // stored here, so later changes of the content do not move the layout size until the next
    // call.
    layoutWidth_ = std::isnan(width) ? getPreferredBoundsWidth(postLayoutTransform) : width;
    layoutHeight_ = std::isnan(height) ? getPreferredBoundsHeight(postLayoutTransform) : height;
}

void LightElement::setLayoutBoundsPosition(double x, double y, bool)
{
    setPos(x, y);
}

void LightElement::setMinWidth(double width)
{
    minWidth_ = width;
    invalidateParentSizeAndDisplayList();
}

void LightElement::setMinHeight(double height)
{
    minHeight_ = height;
    invalidateParentSizeAndDisplayList();
}

void LightElement::setMaxWidth(double width)
{
    maxWidth_ = width;
    invalidateParentSizeAndDisplayList();
}

void LightElement::setMaxHeight(double height)
{
    maxHeight_ = height;
    invalidateParentSizeAndDisplayList();
}

void LightElement::setPercentWidth(double percent)
{
    percentWidth_ = percent;
    invalidateParentSizeAndDisplayList();
}

void LightElement::setPercentHeight(double percent)
{
    percentHeight_ = percent;
    invalidateParentSizeAndDisplayList();
}

void LightElement::setConstraints(const LayoutConstraints& constraints)
{
    // An equal set of constraints costs the parent no new pass.
    if (constraints == constraints_)
        return;
    constraints_ = constraints;
    invalidateParentSizeAndDisplayList();
}

// Asks the parent directly rather than through invalidateParentSizeAndDisplayList, which returns
// early once the flag is false: an element leaving the layout would then keep its old space in the
// parent.
void LightElement::setIncludeInLayout(bool include)
{
    if (include == includeInLayout_)
        return;
    includeInLayout_ = include;
    // The parent lays out without it, or with it again.
    if (auto* parent = dynamic_cast<UIComponent*>(displayParent())) {
        parent->invalidateSize();
        parent->invalidateDisplayList();
    }
}

void LightElement::invalidateParentSizeAndDisplayList()
{
    if (!includeInLayout_)
        return;
    if (auto* parent = dynamic_cast<UIComponent*>(displayParent())) {
        parent->invalidateSize();
        parent->invalidateDisplayList();
    }
}

ComponentSystem* LightElement::componentSystem() const
{
    return stage() ? stage()->componentSystem() : nullptr;
}

// Called on a change of parent and on arrival at a stage, since either can put the element where
// children are created. The initialized_ check makes the repeated calls harmless.
void LightElement::initializeIfPlaced()
{
    if (!initialized_ && ElementTree::createsChildren(displayParent()))
        ElementTree::initialize(*this);
}

void LightElement::stageChanged()
{
    if (stage())
        initializeIfPlaced();
}

void LightElement::parentChanged()
{
    initializeIfPlaced();
}

} // namespace tivora::platform::ui
