#pragma once

#include <optional>

namespace tivora::platform::ui {

// Where an element wants to stand in its parent's area, in pixels: distances from the
// edges, offsets of its centre from the area's centre, and where its baseline goes.
// Unset ones play no part.
struct LayoutConstraints
{
    std::optional<double> left;
    std::optional<double> right;
    std::optional<double> top;
    std::optional<double> bottom;
    std::optional<double> horizontalCenter;
    std::optional<double> verticalCenter;
    std::optional<double> baseline;

    bool operator==(const LayoutConstraints&) const = default;
};

} // namespace tivora::platform::ui
