#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "core/BaseComponent.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::widgets {

class Wheel;

// Wheels side by side, each in its own touch scroller styled `scrollerStyle`, with a
// divider picture (the style "divider", at its own size) one gap right of every wheel
// but the last. Every wheel is as high as the picker less its top and bottom padding
// and as wide as its entries with its paddings; the picker's preferred height is its
// "minHeight".
//
// Styles besides BaseComponent's: "scrollerStyle", "divider".
class WheelPicker : public core::BaseComponent
{
    TIVORA_STYLE_TYPE(WheelPicker, core::BaseComponent)

public:
    WheelPicker();
    ~WheelPicker() override;

    // A wheel of these entries in a scroller of its own, right of the wheels before it;
    // its user listens to its "change".
    Wheel* addWheelData(std::vector<std::string> entries);

    const std::vector<QPointer<SparkScroller>>& wheels() const { return wheels_; }
    int dividerCount() const { return dividerCount_; }
    const std::vector<QPointer<platform::ui::DisplayObject>>& dividers() const { return dividers_; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    std::vector<QPointer<SparkScroller>> wheels_;
    int dividerCount_ = 0;
    std::vector<QPointer<platform::ui::DisplayObject>> dividers_;
};

} // namespace tivora::widgets
