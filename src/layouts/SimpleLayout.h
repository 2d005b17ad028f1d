#pragma once

#include "platform/ui/layouts/LayoutBase.h"

namespace tivora::platform::ui {
class LightElement;
}

namespace tivora::layouts {

// A group layout that sizes and places each element on its own by its constraints in
// the group's area. A percent size takes that share of the room left by the sides that
// are set, and never more than the room the element can fit in beside its centre
// offset, its left or right distance, or its present place.
class SimpleLayout : public platform::ui::LayoutBase
{
public:
    void updateDisplayList(double width, double height) override;

protected:
    // Sizes and places `element` in an area of `width` by `height`, then shifts it by
    // (dx, dy).
    void layoutElement(platform::ui::LightElement& element, double width, double height, double dx = 0,
                       double dy = 0) const;
};

} // namespace tivora::layouts
