#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"
#include "platform/tween/MotionPath.h"
#include "platform/tween/Tweenable.h"

namespace tivora::platform::tween {

// Plays motion paths on the properties of one target: each frame, on the frame
// source's "enterFrame", every path gives its property the value at the time since
// play, in whole milliseconds of the run loop's monotonic clock. The first frame at or
// after the duration gives each path its value at the duration and ends the play.
// Time runs evenly: each segment follows its own easing over its own span, so the
// keyframe times are the times the values are shown.
//
// Events: "effectEnd" (not bubbling) when a play ends, by reaching its duration or by
// stop().
class KeyframeAnimation : public events::EventDispatcher
{
public:
    static constexpr const char* EFFECT_END = "effectEnd";
    // What the frame source announces once a frame (the stage's frame notice).
    static constexpr const char* ENTER_FRAME = "enterFrame";

    // The clock, the frame source and the target outlive the animation.
    KeyframeAnimation(const loop::RunLoop& clock, events::EventDispatcher& frames, Tweenable& target);
    ~KeyframeAnimation() override;
    KeyframeAnimation(const KeyframeAnimation&) = delete;
    KeyframeAnimation& operator=(const KeyframeAnimation&) = delete;

    const std::vector<MotionPath>& motionPaths() const { return *paths_; }
    // Taken at the next play.
    void setMotionPaths(std::vector<MotionPath> paths);
    std::int64_t duration() const { return durationMs_; }
    void setDuration(std::int64_t ms) { durationMs_ = ms; }

    // Starts from time 0; a play under way starts again without announcing its end.
    void play();
    // Ends a play under way where it stands, announcing its end; nothing otherwise.
    void stop();
    bool isPlaying() const { return playing_; }

private:
    void frame();
    void finish();

    const loop::RunLoop& clock_;
    events::EventDispatcher& frames_;
    Tweenable& target_;
    std::weak_ptr<const void> targetLife_;
    // Shared, so that a frame keeps the paths it evaluates while a listener of an
    // interpolator sets new ones.
    std::shared_ptr<const std::vector<MotionPath>> paths_;
    std::int64_t durationMs_ = 0;
    std::int64_t startMs_ = 0;
    // Counts plays, so a frame notices that a listener stopped or restarted the play.
    std::uint64_t play_ = 0;
    bool playing_ = false;
    // False once the animation is destroyed: a listener that destroys it in a frame.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    events::Subscription frameListener_;
};

} // namespace tivora::platform::tween
