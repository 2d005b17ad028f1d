#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tivora::platform::tween {

// An easing: the share of a segment's way at a share of its time, both 0 to 1.
using Easing = std::function<double(double)>;

// Turns a segment's eased fraction into the value shown between its start and end.
class Interpolator
{
public:
    virtual ~Interpolator() = default;
    virtual double interpolate(double fraction, double start, double end) = 0;
};

// One point of a motion path: the value at a time (ms from the start of the
// motion), reached along the easing of the segment that ends here (none: linear).
struct Keyframe
{
    double time;
    double value;
    Easing easing;
};

// How one numeric property moves: its keyframes in time order and the interpolator
// of every segment (none: a straight line between the segment's values).
struct MotionPath
{
    std::string property;
    std::vector<Keyframe> keyframes;
    std::shared_ptr<Interpolator> interpolator;

    // The time of the last keyframe; 0 without keyframes.
    double endTime() const { return keyframes.empty() ? 0 : keyframes.back().time; }
    // The value at `time`: the last keyframe's value from its time on, the first one's
    // up to its time, and in between the value along the segment `time` falls in
    // (a segment runs from the time after its start to its end; one without length is
    // never taken).
    double valueAt(double time) const;
};

} // namespace tivora::platform::tween
