#pragma once

#include "platform/ui/core/LayoutConstraints.h"

namespace tivora::platform::ui {

// What a layout sizes and places. Sizes come in kinds: the preferred size (what the
// element would take), its minimum and maximum, and the layout size it was last
// given. A NaN side given to setLayoutBoundsSize takes the preferred size. Percent
// sizes (NaN: none) ask for that share of the parent's room. An element left out of
// the layout keeps its place and size and takes no room.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;

    virtual double getPreferredBoundsWidth(bool postLayoutTransform = true) const = 0;
    virtual double getPreferredBoundsHeight(bool postLayoutTransform = true) const = 0;
    virtual double getMinBoundsWidth(bool postLayoutTransform = true) const = 0;
    virtual double getMinBoundsHeight(bool postLayoutTransform = true) const = 0;
    virtual double getMaxBoundsWidth(bool postLayoutTransform = true) const = 0;
    virtual double getMaxBoundsHeight(bool postLayoutTransform = true) const = 0;

    virtual double getLayoutBoundsWidth(bool postLayoutTransform = true) const = 0;
    virtual double getLayoutBoundsHeight(bool postLayoutTransform = true) const = 0;
    virtual double getLayoutBoundsX(bool postLayoutTransform = true) const = 0;
    virtual double getLayoutBoundsY(bool postLayoutTransform = true) const = 0;
    virtual void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) = 0;
    virtual void setLayoutBoundsPosition(double x, double y, bool postLayoutTransform = true) = 0;

    virtual double percentWidth() const = 0;
    virtual double percentHeight() const = 0;
    virtual const LayoutConstraints& constraints() const = 0;
    // The distance from the element's top to its text's baseline.
    virtual double baselinePosition() const = 0;
    virtual bool includeInLayout() const = 0;
};

} // namespace tivora::platform::ui
