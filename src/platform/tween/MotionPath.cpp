#include "platform/tween/MotionPath.h"

namespace tivora::platform::tween {

double MotionPath::valueAt(double time) const
{
    if (keyframes.empty())
        return 0;
    if (time >= keyframes.back().time)
        return keyframes.back().value;
    if (time <= keyframes.front().time)
        return keyframes.front().value;
    for (std::size_t i = 1; i < keyframes.size(); ++i) {
        const Keyframe& end = keyframes[i];
        if (time > end.time)
            continue;
        // Every keyframe before this one lies before `time`, so the segment has a length.
        const Keyframe& start = keyframes[i - 1];
        double fraction = (time - start.time) / (end.time - start.time);
        double eased = end.easing ? end.easing(fraction) : fraction;
        return interpolator ? interpolator->interpolate(eased, start.value, end.value)
                            : start.value + eased * (end.value - start.value);
    }
    return keyframes.back().value; // not reached: the last keyframe lies after `time`
}

} // namespace tivora::platform::tween
