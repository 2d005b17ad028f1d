#pragma once

#include "platform/ui/layouts/LinearLayout.h"

namespace tivora::platform::ui {

// A row, the first element at the left.
class HorizontalLayout : public LinearLayout
{
public:
    HorizontalLayout() : LinearLayout(Stack::Horizontal) {}

    VerticalAlign verticalAlign() const { return static_cast<VerticalAlign>(across()); }
    void setVerticalAlign(VerticalAlign align) { setAcross(static_cast<Align>(align)); }
    // Left, Center or Right.
    HorizontalAlign horizontalAlign() const { return static_cast<HorizontalAlign>(along()); }
    void setHorizontalAlign(HorizontalAlign align) { setAlong(static_cast<Align>(align)); }
};

} // namespace tivora::platform::ui
