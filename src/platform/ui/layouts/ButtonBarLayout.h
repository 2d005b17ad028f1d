#pragma once

#include "platform/ui/layouts/LayoutBase.h"

namespace tivora::platform::ui {

// The row of a button bar: the buttons share the bar's width equally (the pixels
// left over go one each to the first buttons), `gap` apart, each as high as the bar.
// It would take as many widths of its widest button as it holds.
class ButtonBarLayout : public LayoutBase
{
public:
    double gap() const { return gap_; }
    void setGap(double gap);

    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    double gap_ = 0;
};

} // namespace tivora::platform::ui
