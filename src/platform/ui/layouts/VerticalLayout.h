#pragma once

#include "platform/ui/layouts/LinearLayout.h"

namespace tivora::platform::ui {

// A column, the first element at the top.
class VerticalLayout : public LinearLayout
{
public:
    VerticalLayout() : LinearLayout(Stack::Vertical) {}

    HorizontalAlign horizontalAlign() const { return static_cast<HorizontalAlign>(across()); }
    void setHorizontalAlign(HorizontalAlign align) { setAcross(static_cast<Align>(align)); }
    // Top, Middle or Bottom.
    VerticalAlign verticalAlign() const { return static_cast<VerticalAlign>(along()); }
    void setVerticalAlign(VerticalAlign align) { setAlong(static_cast<Align>(align)); }
};

} // namespace tivora::platform::ui
