#pragma once

#include <vector>

#include "platform/ui/components/IViewport.h"

namespace tivora::platform::ui {

class LayoutGroup;
class LightElement;

// How a group sizes and places its elements. The group's measure pass asks for the
// size it would take (measure sets the group's measured sizes), its display pass for
// the elements' sizes and places (updateDisplayList also sets the content size).
// Elements left out of the layout are left alone.
class LayoutBase
{
public:
    LayoutBase() = default;
    LayoutBase(const LayoutBase&) = delete;
    LayoutBase& operator=(const LayoutBase&) = delete;
    virtual ~LayoutBase() = default;

    LayoutGroup* target() const { return target_; }
    void setTarget(LayoutGroup* target) { target_ = target; }

    virtual void measure() {}
    virtual void updateDisplayList(double width, double height) = 0;

    // Steps by elements: one unit up or down goes to the top of the element above or
    // below the present position; a page is the viewport's size; home and end go to
    // the ends. Always within the scroll range.
    virtual double horizontalStep(ScrollUnit unit) const;
    virtual double verticalStep(ScrollUnit unit) const;

protected:
    // The target's elements that take part in the layout, in order.
    std::vector<LightElement*> layoutElements() const;
    // The target measures and lays out again.
    void invalidateTargetSizeAndDisplayList();

private:
    LayoutGroup* target_ = nullptr;
};

} // namespace tivora::platform::ui
