#pragma once

#include <QRectF>
#include <optional>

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

// Constraints from their values in order; the ones not given are not set.
inline platform::ui::LayoutConstraints with(std::optional<double> left, std::optional<double> right,
                                            std::optional<double> top, std::optional<double> bottom,
                                            std::optional<double> horizontalCenter = std::nullopt,
                                            std::optional<double> verticalCenter = std::nullopt,
                                            std::optional<double> baseline = std::nullopt)
{
    platform::ui::LayoutConstraints c;
    c.left = left;
    c.right = right;
    c.top = top;
    c.bottom = bottom;
    c.horizontalCenter = horizontalCenter;
    c.verticalCenter = verticalCenter;
    c.baseline = baseline;
    return c;
}

// One row of a table of a box placed by its constraints, percent sizes and bounds.
struct Constrained
{
    const char* scenario;
    platform::ui::LayoutConstraints constraints;
    double percentWidth;
    double percentHeight;
    double minWidth;
    double maxWidth;
    QRectF expected;
};

} // namespace tivora::testing::ui
