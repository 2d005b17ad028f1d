#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/RunLoop.h"
#include "platform/tween/Tweenable.h"

namespace tivora::platform::tween {

// Property animation stepped once per frame, every tween with the same easing
// (quadratic ease-out). Time comes from the run loop's monotonic clock, so a tween
// lasts its seconds whatever the frame rate.
class Tweener
{
public:
    using Completion = std::function<void()>;

    explicit Tweener(const loop::RunLoop& clock);
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Moves `property` of `target` from its present value to `end` over `seconds`.
    // The first step at or after the end sets `end` exactly, then `onComplete` runs
    // once. A tween of the same property of the same target stops, not completed.
    void to(Tweenable& target, std::string property, double end, double seconds, Completion onComplete = {});
    // Stops every tween of `target`; none of them completes.
    void killTweensOf(const Tweenable& target);
    bool isTweening(const Tweenable& target) const;
    std::size_t activeTweens() const;

    // One frame: each tween takes its value at the present time.
    void step();

    // The easing of every tween: fraction of the way at fraction `t` of the time.
    static double ease(double t) { return t * (2.0 - t); }

private:
    struct Tween
    {
        Tweenable* target;
        std::weak_ptr<const void> life;
        std::string property;
        double start;
        double end;
        std::int64_t startMs;
        std::int64_t durationMs;
        Completion onComplete;
        bool stopped = false;
    };

    static bool sameTarget(const Tween& tween, const Tweenable& target);
    void stopWhere(const std::function<bool(const Tween&)>& match);

    const loop::RunLoop& clock_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

} // namespace tivora::platform::tween
