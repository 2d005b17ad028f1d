#pragma once

#include <cmath>
#include <limits>

namespace tivora::core {

// A number as a whole number of the int fields and pixel counts: cut toward zero,
// held inside int's range, and 0 for what is no number (NaN), so that no style value
// or size, however odd, converts out of range.
inline int wholeNumber(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double least = std::numeric_limits<int>::min();
    constexpr double most = std::numeric_limits<int>::max();
    if (value <= least)
        return std::numeric_limits<int>::min();
    if (value >= most)
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace tivora::core
