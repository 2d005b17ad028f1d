/*
 * Rounds a linear value in its direction of travel, so a segment can show its end value, and
 * announce it, before its time is up.
 */
#include "platform/tween/RoundValueInterpolator.h"

#include <cmath>

#include "platform/tween/ThrowMotion.h"

namespace tivora::platform::tween {

double RoundValueInterpolator::interpolate(double fraction, double start, double end)
{
    if (fraction == 0)
        return start;
    if (fraction == 1)
        return end;
    double value = start + fraction * (end - start);
    // From 0 to 10, fraction 0.92 gives 9.2 and shows 10; from 10 to 0 it gives 0.8 and shows 0.
    value = value < end ? std::ceil(value) : std::floor(value);
    if (value == end) {
        // Stored first, so a listener already reads the new position.
        lastPosition_ = end;
        events::Event complete(COMPLETE);
        dispatchEvent(complete);
    }
    return value;
}

double RoundValueInterpolator::increment(double a, double b)
{
    return roundHalfUp(a + b);
}

double RoundValueInterpolator::decrement(double a, double b)
{
    return roundHalfUp(a - b);
}

} // namespace tivora::platform::tween
