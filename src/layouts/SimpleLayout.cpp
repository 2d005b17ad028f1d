/*
 * Sizes and places elements by their constraints, using the same two helpers for the horizontal
 * and the vertical axis. layoutElement gathers both axes, sets the size, reads back the size the
 * element really took and computes the position from that, since centring and right or bottom
 * distances depend on it. An axis without constraints keeps the element's present place.
 */
#include "layouts/SimpleLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/ui/core/LightElement.h"
#include "platform/ui/layouts/LayoutMath.h"

namespace tivora::layouts {

namespace {

constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// One axis of an element: its constraints along it and its bounds.
struct Axis
{
    std::optional<double> before;
    std::optional<double> after;
    std::optional<double> centre;
    // NaN when no percent size is set.
    double percent;
    // The present position, used when no constraint decides it.
    double place;
    double least;
    double most;
};

// The size the constraints ask for along one axis of `room`; NaN lets the element take
// its preferred size.
double sizeAlong(const Axis& axis, double room)
{
    double size = NONE;
    double bound = axis.most;
    if (!std::isnan(axis.percent)) {
        // In a room of 200 with 20 before and 50 percent, the size is half of 180, or 90, and the
        // fit is 180. A centre offset of 30 would make the fit 200 - 60 = 140, the offset counting
        // twice because the element grows to both sides of its centre.
        size =
            platform::ui::layoutMath::percentOf(room - axis.before.value_or(0) - axis.after.value_or(0), axis.percent);
        double fit = axis.centre   ? room - 2 * std::abs(*axis.centre)
                     : axis.before ? room - *axis.before
                     : axis.after  ? room - *axis.after
                                   : room - axis.place;
        bound = std::min(bound, fit);
    } else if (axis.before && axis.after) {
        size = room - *axis.after - *axis.before;
    }
    // NaN has to leave before the clamp: its comparisons are false, so the line below would return
    // the least size instead of leaving the choice to the element.
    if (std::isnan(size))
        return size;
    // The least size wins a conflict: a least of 50 with a bound of 30 gives 50.
    return std::max(axis.least, std::min(size, bound));
}

// Where the element of `size` stands along one axis of `room`.
double placeAlong(const Axis& axis, double room, double size)
{
    // The centre offset goes before both distances, and the distance before goes ahead of the one
    // after. A size of 50 in a room of 200 with an offset of 10 stands at 75 + 10 = 85.
    if (axis.centre)
        return std::round((room - size) / 2 + *axis.centre);
    if (axis.before)
        return *axis.before;
    if (axis.after)
        return room - size - *axis.after;
    return axis.place;
}

} // namespace

void SimpleLayout::updateDisplayList(double width, double height)
{
    for (platform::ui::LightElement* element : layoutElements())
        layoutElement(*element, width, height);
}

void SimpleLayout::layoutElement(platform::ui::LightElement& element, double width, double height, double dx,
                                 double dy) const
{
    const platform::ui::LayoutConstraints& c = element.constraints();
    Axis across{c.left,
                c.right,
                c.horizontalCenter,
                element.percentWidth(),
                element.getLayoutBoundsX(),
                element.getMinBoundsWidth(),
                element.getMaxBoundsWidth()};
    Axis down{c.top,
              c.bottom,
              c.verticalCenter,
              element.percentHeight(),
              element.getLayoutBoundsY(),
              element.getMinBoundsHeight(),
              element.getMaxBoundsHeight()};
    element.setLayoutBoundsSize(sizeAlong(across, width), sizeAlong(down, height));
    double x = placeAlong(across, width, element.getLayoutBoundsWidth());
    double elementHeight = element.getLayoutBoundsHeight();
    // A baseline overrides top and bottom but yields to a vertical centre. A baseline of 30 for an
    // element whose own lies at 12 gives y = 18.
    double y = !down.centre && c.baseline ? std::round(*c.baseline - element.baselinePosition())
                                          : placeAlong(down, height, elementHeight);
    element.setLayoutBoundsPosition(x + dx, y + dy);
}

} // namespace tivora::layouts
