#pragma once

#include <QRectF>

#include "platform/ui/core/LightElement.h"

namespace tivora::testing::ui {

// A light element of a known preferred size and baseline, which takes whatever
// layout size it is given.
class Box : public platform::ui::LightElement
{
public:
    Box(double width, double height, double baseline = 0) : width_(width), height_(height), baseline_(baseline) {}

    double getPreferredBoundsWidth(bool = true) const override { return width_; }
    double getPreferredBoundsHeight(bool = true) const override { return height_; }
    double baselinePosition() const override { return baseline_; }

    QRectF placed() const { return {x(), y(), getLayoutBoundsWidth(), getLayoutBoundsHeight()}; }

private:
    double width_;
    double height_;
    double baseline_;
};

} // namespace tivora::testing::ui
