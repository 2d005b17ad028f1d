#pragma once

#include <string>

#include "platform/tween/MotionPath.h"

namespace tivora::platform::tween {

// Rounds to the nearest whole number, halves upward (toward larger values).
double roundHalfUp(double value);

// The motion a touch scroller plays after a finger is lifted, and for a timed glide:
// how long a throw lasts for a release speed, the keyframes of one scroll position's
// path (the throw, its cut where it crosses an end, the run past the end and the
// return, the glide to the nearest row, the timed glide) and the row snapping that
// makes every motion ending inside the bounds end on a whole row. Positions are
// pixels, times milliseconds from the start of the motion; a speed is the finger's,
// in pixels per millisecond, positive when the finger moves right or down, which moves
// the position toward smaller values. Every path interpolates through its own
// RoundValueInterpolator.
class ThrowMotion
{
public:
    // The factor by which the throw speed decays every millisecond.
    static constexpr double THROW_EFFECT_DECEL_FACTOR = 0.998;
    // Of the run past an end before it turns back.
    static constexpr double THROW_OVERSHOOT_TIME = 200;
    // Of the return to an end; also the extra time of a timed glide's keyframe.
    static constexpr double THROW_SETTLE_TIME = 600;
    // Of the glide to the nearest row after a release without speed.
    static constexpr double THROW_ADJUST_TIME = 800;
    // Of the throw and glide curve (cubic ease-out) and of the run past an end.
    static constexpr double THROW_CURVE_EXPONENT = 3;
    static constexpr double OVERSHOOT_CURVE_EXPONENT = 2;
    // The speed at which a throw has come to rest, pixels per millisecond.
    static constexpr double THROW_REST_SPEED = 0.01;

    // Whole milliseconds, truncated, until the speed of the slower-decaying axis the
    // scroller can scroll has fallen to the rest speed; 0 for a speed at or below it.
    static int calculateThrowEffectTime(double vx, double vy, bool canScrollHorizontally, bool canScrollVertically);

    // The path of `property` from `position` thrown at `velocity` along its axis, for
    // the bounds lower..upper and the throw time. `rowStep` is the viewport's step for
    // one unit down: a path ending inside the bounds ends on a multiple of it (rounded
    // to whole pixels); 0 or NaN snaps nothing.
    static MotionPath createThrowMotionPath(std::string property, double velocity, double position, double lower,
                                            double upper, double throwTime, double rowStep);

    // `value` moved to the nearest multiple of the row height (rowStep rounded), a
    // tie downward; unchanged with a row height of 0 or NaN. Not held within any bounds.
    static double snapToRow(double value, double rowStep);

    // A timed glide from `position` to `target`: its class time (700 ms below 200
    // pixels of distance, 1600 below 600, else 2600) and the path, which reaches the
    // target, neither snapped nor held within bounds, at the class time + 600 ms.
    struct TimedGlide
    {
        double classTime;
        MotionPath path;
    };
    static TimedGlide createTimedGlidePath(std::string property, double position, double target);
    static double glideClassTime(double distance);
};

} // namespace tivora::platform::tween
