/*
 * Sizes and places a group's elements one by one, each from its own constraints and without regard
 * to the others. The measure pass turns every element into a reach from the group's origin and
 * keeps the largest on each axis, once with preferred sizes and once with the least ones. The
 * display pass goes the other way: from the size given, it settles an element's size first, then
 * its place, since centring and the right and bottom edges need the final size. Both passes do
 * nothing without a target.
 */
#include "platform/ui/layouts/BasicLayout.h"

#include <cmath>
#include <limits>

#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/layouts/LayoutMath.h"

namespace tivora::platform::ui {

namespace {

// NaN passed as a size means that the layout asks for none, so the element falls back on its
// preferred size.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// How far an element reaches along one axis when it takes `size`: its constraints
// around it, or its present place.
double extentOf(std::optional<double> before, std::optional<double> after, std::optional<double> centre, double size,
                double place)
{
    // An offset from the centre costs room on both sides: a size of 100 with an offset of 10 needs
    // 120, where it starts at (120 - 100) / 2 + 10 = 20 and ends at the edge.
    if (centre)
        return size + 2 * std::abs(*centre);
    if (before || after)
        return before.value_or(0) + size + after.value_or(0);
    return place + size;
}

} // namespace

void BasicLayout::measure()
{
    LayoutGroup* group = target();
    if (!group)
        return;
    double width = 0;
    double height = 0;
    double minWidth = 0;
    double minHeight = 0;
    for (LightElement* element : layoutElements()) {
        const LayoutConstraints& c = element->constraints();
        double preferredWidth = element->getPreferredBoundsWidth();
        double preferredHeight = element->getPreferredBoundsHeight();
        // A percent size (NaN when unset) can shrink with the group, so only its minimum counts
        // towards the least size; other elements keep their preferred size there.
        double leastWidth = std::isnan(element->percentWidth()) ? preferredWidth : element->getMinBoundsWidth();
        double leastHeight = std::isnan(element->percentHeight()) ? preferredHeight : element->getMinBoundsHeight();
        double x = element->getLayoutBoundsX();
        double y = element->getLayoutBoundsY();
        width = std::max(width, extentOf(c.left, c.right, c.horizontalCenter, preferredWidth, x));
        height = std::max(height, extentOf(c.top, c.bottom, c.verticalCenter, preferredHeight, y));
        minWidth = std::max(minWidth, extentOf(c.left, c.right, c.horizontalCenter, leastWidth, x));
        minHeight = std::max(minHeight, extentOf(c.top, c.bottom, c.verticalCenter, leastHeight, y));
    }
    group->setMeasuredWidth(std::ceil(width));
    group->setMeasuredHeight(std::ceil(height));
    group->setMeasuredMinWidth(std::ceil(minWidth));
    group->setMeasuredMinHeight(std::ceil(minHeight));
}

void BasicLayout::updateDisplayList(double width, double height)
{
    LayoutGroup* group = target();
    if (!group)
        return;
    double right = 0;
    double bottom = 0;
    for (LightElement* element : layoutElements()) {
        const LayoutConstraints& c = element->constraints();
        double childWidth = NONE;
        double childHeight = NONE;
        // A percent wins over a left and right pair, and a missing side counts as 0: in a width of
        // 200 with left 10, right 30 and 50 percent, the child gets 80.
        if (!std::isnan(element->percentWidth()))
            childWidth =
                layoutMath::clampWidth(*element, layoutMath::percentOf(width - c.left.value_or(0) - c.right.value_or(0),
                                                                       element->percentWidth()));
        else if (c.left && c.right)
            childWidth = layoutMath::clampWidth(*element, width - *c.left - *c.right);
        if (!std::isnan(element->percentHeight()))
            childHeight = layoutMath::clampHeight(
                *element,
                layoutMath::percentOf(height - c.top.value_or(0) - c.bottom.value_or(0), element->percentHeight()));
        else if (c.top && c.bottom)
            childHeight = layoutMath::clampHeight(*element, height - *c.top - *c.bottom);
        // The size must be set before it is read back: a NaN size is only known afterwards.
        element->setLayoutBoundsSize(childWidth, childHeight);
        double w = element->getLayoutBoundsWidth();
        double h = element->getLayoutBoundsHeight();

        // The present place is the default, so an axis without constraints leaves the element
        // where it stands.
        double x = element->getLayoutBoundsX();
        if (c.horizontalCenter)
            x = std::round((width - w) / 2 + *c.horizontalCenter);
        else if (c.left)
            x = *c.left;
        else if (c.right)
            x = width - w - *c.right;
        double y = element->getLayoutBoundsY();
        // The first constraint set wins: centre, baseline, top, then bottom. With both top and
        // bottom the height already fills the space between, so top alone is enough.
        if (c.verticalCenter)
            y = std::round((height - h) / 2 + *c.verticalCenter);
        else if (c.baseline)
            y = std::round(*c.baseline - element->baselinePosition());
        else if (c.top)
            y = *c.top;
        else if (c.bottom)
            y = height - h - *c.bottom;
        element->setLayoutBoundsPosition(x, y);
        right = std::max(right, x + w);
        bottom = std::max(bottom, y + h);
    }
    group->setContentSize(std::ceil(right), std::ceil(bottom));
}

} // namespace tivora::platform::ui
