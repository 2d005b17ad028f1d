/*
 * Keeps a list of running tweens and moves them all from one clock reading per step. to() replaces
 * a tween of the same property and adds the new one, and step() writes values and runs
 * completions. Tweens are marked stopped before they leave the list, because a step works on its
 * own copy of that list and sees only the mark.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace tivora::platform::tween {

Tweener::Tweener(const loop::RunLoop& clock) : clock_(clock) {}

bool Tweener::sameTarget(const Tween& tween, const Tweenable& target)
{
    // The pointer alone could be a newer object at the address of a destroyed one.
    auto life = target.lifeToken();
    // Owner order compares the tokens' control blocks and works on expired ones too: neither
    // before the other means the same object.
    return tween.target == &target && !tween.life.owner_before(life) && !life.owner_before(tween.life);
}

void Tweener::to(Tweenable& target, std::string property, double end, double seconds, Completion onComplete)
{
    // The match reads `property` by reference, so it has to run before the string is moved into
    // the new tween.
    stopWhere([&](const Tween& t) { return t.property == property && sameTarget(t, target); });
    // Negative seconds count as 0, and 0.25 becomes 250 ms. With a duration of 0 the next step
    // sets the end value.
    auto durationMs = static_cast<std::int64_t>(std::llround(std::max(seconds, 0.0) * 1000.0));
    double start = target.tweenValue(property);
    tweens_.push_back(std::make_shared<Tween>(Tween{&target, target.lifeToken(), std::move(property), start, end,
                                                    clock_.monotonicMs(), durationMs, std::move(onComplete)}));
}

void Tweener::killTweensOf(const Tweenable& target)
{
    stopWhere([&](const Tween& t) { return sameTarget(t, target); });
}

bool Tweener::isTweening(const Tweenable& target) const
{
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->stopped && !t->life.expired() && sameTarget(*t, target); });
}

std::size_t Tweener::activeTweens() const
{
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->stopped && !t->life.expired(); }));
}

void Tweener::stopWhere(const std::function<bool(const Tween&)>& match)
{
    for (auto& tween : tweens_)
        if (!tween->stopped && match(*tween))
            tween->stopped = true;
    std::erase_if(tweens_, [](const auto& t) { return t->stopped; });
}

void Tweener::step()
{
    std::int64_t now = clock_.monotonicMs();
    // A completion may start, replace or stop tweens: the step runs over the tweens
    // present when it began and skips those stopped meanwhile.
    std::vector<std::shared_ptr<Tween>> running = tweens_;
    // The copied list shares ownership, so a tween that a completion removes from tweens_ stays
    // valid, its running callback included, until the step ends.
    for (const auto& tween : running) {
        if (tween->stopped)
            continue;
        if (tween->life.expired()) {
            tween->stopped = true;
            continue;
        }
        std::int64_t elapsed = now - tween->startMs;
        if (elapsed < tween->durationMs) {
            // A tween from 0 to 100 over 1000 ms has the eased fraction 0.5 × 1.5 = 0.75 at 500
            // ms, so it shows 75.
            double fraction = ease(static_cast<double>(elapsed) / static_cast<double>(tween->durationMs));
            tween->target->setTweenValue(tween->property, tween->start + (tween->end - tween->start) * fraction);
            continue;
        }
        // Marked before the calls out, so a completion no longer finds this tween in isTweening()
        // and can start another on the same property.
        tween->stopped = true;
        tween->target->setTweenValue(tween->property, tween->end);
        // Setting the end value may itself have destroyed the target; its completion is then
        // dropped.
        if (tween->onComplete && !tween->life.expired())
            tween->onComplete();
    }
    std::erase_if(tweens_, [](const auto& t) { return t->stopped; });
}

} // namespace tivora::platform::tween
