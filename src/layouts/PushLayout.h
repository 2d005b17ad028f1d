#pragma once

#include <string>

#include "layouts/SimpleLayout.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/Tweenable.h"

namespace tivora::layouts {

// A group layout of two elements: the content (element 0) and a bar (element 1) that
// slides in from one edge ("push") and out again ("pull"), the content giving up the
// room the bar takes. The push takes `time` seconds, the pull 0.2 s longer; the tweened
// value is `pushPosition`, how far the bar is in (0: out; its height, or its width at
// the left or right edge: fully in). A layout pass that comes during a tween runs when
// the tween ends, with the last size given.
//
// At the right edge the bar mirrors the left one: it starts at x = layout width, and at
// push position p it stands at layout width - p, the content at x = -p in the full size.
//
// Events: "currentStateChanged" when `currentState` is set to the other state.
class PushLayout : public SimpleLayout, public platform::events::EventDispatcher, public platform::tween::Tweenable
{
public:
    static constexpr const char* TOP = "top";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* PUSH = "push";
    static constexpr const char* PULL = "pull";
    static constexpr const char* CURRENT_STATE_CHANGED = "currentStateChanged";
    // The extra seconds of a pull.
    static constexpr double PULL_EXTRA_SECONDS = 0.2;

    // The edge the bar comes from: "top", "left", "right" or "bottom".
    const std::string& location() const { return location_; }
    void setLocation(std::string location) { location_ = std::move(location); }
    // Seconds of the push.
    double time() const { return time_; }
    void setTime(double seconds) { time_ = seconds; }

    // "push" (bar in, or going in) or "pull". Setting the other state pushes or pulls.
    const std::string& currentState() const { return currentState_; }
    void setCurrentState(const std::string& state);
    void push();
    void pull();
    bool pushed() const { return pushed_; }
    bool tweening() const { return tweening_; }
    double pushPosition() const { return pushPosition_; }
    void setPushPosition(double position);

    void updateDisplayList(double width, double height) override;

    // Tweenable: "pushPosition".
    double tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

private:
    platform::ui::LightElement* mainElement() const;
    platform::ui::LightElement* pushElement() const;
    bool across() const { return location_ == LEFT || location_ == RIGHT; }
    void tweenPushPosition(double end, double seconds);
    void tweenEnded();

    std::string location_ = BOTTOM;
    double time_ = 0.5;
    double layoutWidth_ = 0;
    double layoutHeight_ = 0;
    bool pushed_ = false;
    bool tweening_ = false;
    double pushPosition_ = 0;
    std::string currentState_ = PULL;
    bool passWaiting_ = false;
    double waitingWidth_ = 0;
    double waitingHeight_ = 0;
};

} // namespace tivora::layouts
