#pragma once

#include <algorithm>
#include <cmath>

#include "platform/ui/core/ILayoutElement.h"

namespace tivora::platform::ui::layoutMath {

// A size held between the element's minimum and maximum.
inline double clampWidth(const ILayoutElement& element, double width)
{
    return std::clamp(width, element.getMinBoundsWidth(),
                      std::max(element.getMinBoundsWidth(), element.getMaxBoundsWidth()));
}

inline double clampHeight(const ILayoutElement& element, double height)
{
    return std::clamp(height, element.getMinBoundsHeight(),
                      std::max(element.getMinBoundsHeight(), element.getMaxBoundsHeight()));
}

// That share of `room`, a whole number; a percent above 100 counts as 100.
inline double percentOf(double room, double percent)
{
    return std::round(std::max(room, 0.0) * std::min(percent, 100.0) / 100.0);
}

} // namespace tivora::platform::ui::layoutMath
