#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/tween/MotionPath.h"

namespace tivora::platform::tween {

// Whole pixels for a scroll position, always rounded toward the segment's end, and a
// notice when a value lands on it: at fraction 0 the start and at 1 the end, quietly;
// in between a + u (b − a) rounded up while below b and down otherwise. When that
// value is b, `lastPosition` becomes b and "complete" is announced. One interpolator
// serves every segment of its path, so it announces at an intermediate keyframe as
// well as at the last; an end with a fraction is never reached this way.
//
// Events: "complete" (plain, not bubbling).
class RoundValueInterpolator : public Interpolator, public events::EventDispatcher
{
public:
    static constexpr const char* COMPLETE = "complete";

    double interpolate(double fraction, double start, double end) override;
    // a + b and a − b, rounded to the nearest whole number, halves upward.
    static double increment(double a, double b);
    static double decrement(double a, double b);

    // The end value last landed on; 0 before.
    double lastPosition() const { return lastPosition_; }

private:
    double lastPosition_ = 0;
};

} // namespace tivora::platform::tween
