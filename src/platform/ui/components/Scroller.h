#pragma once

#include <QPointer>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/KeyframeAnimation.h"
#include "platform/ui/components/IViewport.h"
#include "platform/ui/components/ScrollBar.h"
#include "platform/ui/components/SkinnableComponent.h"
#include "platform/ui/components/TouchScrollHelper.h"

namespace tivora::platform::ui {

// Shows one viewport, clipped, inside `minViewportInset` on every side, and moves
// its scroll positions. The viewport lives in the skin, as its first child. Positions
// set here are held between 0 and the content size less the viewport's size; the
// viewport itself takes any position (a touch scroll pulls past the ends).
//
// With the style "interactionMode" "touch" a finger scrolls it, along each axis whose
// content reaches at least a pixel beyond the viewport: a drag moves the content with
// the finger (by half the finger's travel past either end, at most a viewport's size);
// a release with speed throws it along a decelerating path that may run past an end
// and settle back; a release without speed settles it back inside. The click that ends
// a drag, and a press on moving content with its click, never reach the content. Its
// skin's bars (the parts "horizontalScrollBar" and "verticalScrollBar") show while a
// touch scroll is in progress and fade out over 500 ms after it. Nested touch
// scrollers agree through the touch-interaction notices: the first whose slop is
// crossed takes the press, and one that is scrolling or still fading its bars keeps
// the components inside it from starting.
//
// Events: "viewportChanged" (not bubbling) when the viewport is replaced; "scroll"
// (not bubbling) when a touch motion has come to rest, once or twice (the second time
// at the same position); the touch-interaction notices. Tween properties besides a
// display object's: "horizontalScrollPosition" and "verticalScrollPosition" (the
// viewport's, as given) and "scrollBarAlpha" (the bars' opacity).
class Scroller : public SkinnableComponent
{
    TIVORA_STYLE_TYPE(Scroller, SkinnableComponent)

public:
    static constexpr const char* VIEWPORT_CHANGED = "viewportChanged";
    static constexpr const char* SCROLL = "scroll";
    // Stage pixels a press moves before a drag starts (see TouchScrollHelper).
    static constexpr double MIN_HORIZONTAL_SLOP = 20;
    static constexpr double MIN_VERTICAL_SLOP = 20;
    static constexpr double MIN_DIAGONAL_SLOP = 20;
    // The share of the finger's travel that moves the content past an end.
    static constexpr double PULL_TENSION_RATIO = 0.5;
    static constexpr std::int64_t SCROLL_BAR_FADE_TIME = 500;

    Scroller();
    ~Scroller() override;

    IViewport* viewport() const;
    LightElement* viewportElement() const { return viewport_.data(); }
    // Takes an element that is a viewport (anything else is handed back at once);
    // hands back the one it replaces.
    std::unique_ptr<LightElement> setViewport(std::unique_ptr<LightElement> viewport);

    double minViewportInset() const { return minViewportInset_; }
    void setMinViewportInset(double inset);

    double maxHorizontalScrollPosition() const;
    double maxVerticalScrollPosition() const;
    void setHorizontalScrollPosition(double position);
    void setVerticalScrollPosition(double position);

    // Touch scrolling.
    bool touchMode() const { return touchMode_; }
    // Made the first time the scroller is in touch mode; none before.
    TouchScrollHelper* touchScrollHelper() const { return helper_.get(); }
    virtual bool canScrollHorizontally() const;
    virtual bool canScrollVertically() const;
    bool horizontalScrollInProgress() const { return horizontalScrollInProgress_; }
    bool verticalScrollInProgress() const { return verticalScrollInProgress_; }
    ScrollBar* horizontalScrollBar() const { return horizontalScrollBar_; }
    ScrollBar* verticalScrollBar() const { return verticalScrollBar_; }
    // A throw, settle or glide is playing.
    bool isMotionPlaying() const { return throwEffect_ && throwEffect_->isPlaying(); }
    // The one animation of every throw, settle and glide, made on first use; none before.
    const tween::KeyframeAnimation* throwEffect() const { return throwEffect_.get(); }

    // For the helper: the drag's offset from its anchor, in stage pixels; the release
    // speed, in pixels per millisecond (the finger's: positive right or down); a press
    // released without a drag, at a point of the object under the pointer.
    void performDrag(double dx, double dy);
    void performThrow(double vx, double vy);
    virtual void mouseUpNoScrolling(int x, int y);

    double tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

protected:
    // The row height a motion that ends inside the bounds snaps to; 0: none.
    virtual double snapStep() const { return 0; }
    // Stops a running motion as a press does: it announces nothing at its end, and
    // both positions are held within the bounds and recorded as where a drag starts.
    void stopMotionOnPress();
    // Plays `paths` as the scroller's motion until `duration`; the motion comes to rest
    // when the last path's value lands on its end or the play ends. False when the
    // scroller is on no stage to play it.
    bool playMotion(std::vector<tween::MotionPath> paths, double duration);
    // A tap that glides a row into place counts as a motion of its own again.
    void clearStoppedPreemptively() { stoppedPreemptively_ = false; }
    // The viewport went into the skin, or leaves it.
    virtual void viewportEntered(LightElement&) {}
    virtual void viewportLeaving(LightElement&) {}
    // The positions changed: the bars follow.
    void positionsMoved();

    void measure() override;
    void updateDisplayList(double width, double height) override;
    void skinAttached() override;
    void skinDetaching() override;
    void skinPartFound(const std::string& name, DisplayObject& part) override;
    void skinPartLost(const std::string& name, DisplayObject& part) override;
    void stylesInitialized() override;
    void styleChanged(std::string_view name) override;

private:
    // Puts the viewport into the skin, or keeps it until there is one.
    void install(std::unique_ptr<LightElement> viewport);
    std::unique_ptr<LightElement> uninstall();

    void updateTouchMode();
    void applyLiveScrolling();
    void pressed(events::Event& event);
    void pressCaptured(events::Event& event);
    void noticeStarting(events::Event& event);
    void noticeStart(events::Event& event);
    void noticeEnd(events::Event& event);
    void touchScrollStarted();
    void pathCompleted(std::size_t index);
    void motionEnded();
    void fadeBars();
    void fadeEnded();
    // The upper bound of a drag or throw along an axis.
    static double upperBound(double content, double viewport, double position);
    tween::KeyframeAnimation* makeAnimation(std::unique_ptr<tween::KeyframeAnimation>& slot);

    QPointer<LightElement> viewport_;
    std::unique_ptr<LightElement> waiting_;
    double minViewportInset_ = 0;

    bool touchMode_ = false;
    std::unique_ptr<TouchScrollHelper> helper_;
    std::vector<events::Subscription> touchListeners_;
    QPointer<ScrollBar> horizontalScrollBar_;
    QPointer<ScrollBar> verticalScrollBar_;
    double hspBeforeTouchScroll_ = 0;
    double vspBeforeTouchScroll_ = 0;
    bool stoppedPreemptively_ = false;
    bool captureNextClick_ = false;
    bool captureNextMouseDown_ = false;
    bool horizontalScrollInProgress_ = false;
    bool verticalScrollInProgress_ = false;
    std::unique_ptr<tween::KeyframeAnimation> throwEffect_;
    std::vector<events::Subscription> completions_;
    std::size_t motionPaths_ = 0;
    std::unique_ptr<tween::KeyframeAnimation> hideScrollBarAnimation_;
    bool hideScrollBarAnimationPrematurelyStopped_ = false;
};

} // namespace tivora::platform::ui
