/*
 * Moves a target along its motion paths, driven by a frame event. play() notes the start time and
 * subscribes, frame() evaluates the paths at the elapsed time and passes the values on, and
 * finish() unsubscribes and announces the end. Both play() and finish() change play_, which tells
 * a frame still in its loop that its play is over.
 */
#include "platform/tween/KeyframeAnimation.h"

namespace tivora::platform::tween {

KeyframeAnimation::KeyframeAnimation(const loop::RunLoop& clock, events::EventDispatcher& frames, Tweenable& target)
    : clock_(clock), frames_(frames), target_(target), targetLife_(target.lifeToken()),
      paths_(std::make_shared<const std::vector<MotionPath>>())
{}

KeyframeAnimation::~KeyframeAnimation()
{
    *alive_ = false;
}

void KeyframeAnimation::setMotionPaths(std::vector<MotionPath> paths)
{
    paths_ = std::make_shared<const std::vector<MotionPath>>(std::move(paths));
}

void KeyframeAnimation::play()
{
    ++play_;
    playing_ = true;
    startMs_ = clock_.monotonicMs();
    // A restart during a play keeps the present subscription and only moves the start time.
    if (!frameListener_.active())
        frameListener_ = frames_.listen(ENTER_FRAME, [this](events::Event&) { frame(); });
}

void KeyframeAnimation::stop()
{
    if (!playing_)
        return;
    finish();
}

void KeyframeAnimation::frame()
{
    if (targetLife_.expired()) {
        // The target is gone: nothing is left to move or to tell.
        playing_ = false;
        frameListener_.reset();
        return;
    }
    std::int64_t elapsed = clock_.monotonicMs() - startMs_;
    bool last = elapsed >= durationMs_;
    double time = static_cast<double>(last ? durationMs_ : elapsed);
    std::uint64_t play = play_;
    std::shared_ptr<const std::vector<MotionPath>> paths = paths_;
    // This copy of the flag can still be read after a listener has destroyed the animation;
    // members cannot, so *alive is tested before play_.
    std::shared_ptr<bool> alive = alive_;
    for (const MotionPath& path : *paths) {
        double value = path.valueAt(time);
        // A listener of the interpolator may have stopped or restarted the play, or
        // destroyed the animation: what it started stands.
        if (!*alive || play_ != play)
            return;
        target_.setTweenValue(path.property, value);
    }
    if (last && *alive && play_ == play)
        finish();
}

void KeyframeAnimation::finish()
{
    // The state is settled before the event goes out, so a listener that calls play() does not
    // have its new play undone here.
    ++play_;
    playing_ = false;
    frameListener_.reset();
    events::Event ended(EFFECT_END);
    dispatchEvent(ended);
}

} // namespace tivora::platform::tween
