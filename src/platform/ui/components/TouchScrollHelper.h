#pragma once

#include <QPointF>
#include <QPointer>
#include <array>
#include <cstdint>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/PointerInput.h"

namespace tivora::platform::ui {

class DisplayObject;
class MouseEvent;
class Scroller;

// Watches one press at a time for a touch scroller: decides when its drag starts
// (the slops), feeds the drag's offsets to the scroller and measures the speed of the
// release from the pointer's last samples. While it watches a press it hears every
// move and release of it on the stage, before the objects under the pointer (capture
// listeners and a pointer shield), and a release outside the stage.
//
// The touch-interaction notices it announces name its scroller and the reason
// "scroll" and bubble from the pressed object (from the scroller when there is none,
// and on the scroller as well when the pressed object is no longer inside it).
class TouchScrollHelper
{
public:
    static constexpr int EVENT_HISTORY_LENGTH = 5;
    // Inches per second: a release at or below this speed does not throw.
    static constexpr double MIN_START_VELOCITY_IPS = 0.8;
    // Inches per second: the cap of each component of the throw speed.
    static constexpr double MAX_THROW_VELOCITY_IPS = 10;
    // Of the speeds between successive samples, oldest pair first.
    static constexpr std::array<double, EVENT_HISTORY_LENGTH - 1> VELOCITY_WEIGHTS = {1, 1.33, 1.66, 2};

    explicit TouchScrollHelper(Scroller& scroller);
    TouchScrollHelper(const TouchScrollHelper&) = delete;
    TouchScrollHelper& operator=(const TouchScrollHelper&) = delete;

    // Stage pixels a press must move before a drag starts: horizontally for a
    // horizontal-only scroller, vertically for a vertical-only one, as the length of
    // the movement for one that scrolls both ways.
    double horizontalSlop = 20;
    double verticalSlop = 20;
    double diagonalSlop = 20;

    // A press: begins watching it, or, while a touch scroll is under way, goes on
    // with it from the new point without a slop.
    void startScrollWatch(const MouseEvent& press);
    // Stops listening to the pointer.
    void stopScrollWatch();
    // The touch scroll is over: announces its end, once.
    void endTouchScroll();

    bool watching() const { return shield_.raised(); }
    // A drag is under way, or its throw has not come to rest.
    bool isScrolling() const { return isScrolling_; }
    DisplayObject* mouseDownedDisplayObject() const { return mouseDownedDisplayObject_; }

    // Pixels per millisecond of a speed in inches per second at the stage's DPI.
    static double pixelsPerMs(double inchesPerSecond, int dpi) { return inchesPerSecond * dpi / 1000; }

private:
    struct Sample
    {
        QPointF offset;
        std::int64_t time = 0;
    };

    void moved(const MouseEvent& move);
    void released(const MouseEvent& release, bool outside);
    bool slopCrossed(QPointF offset, bool horizontal, bool vertical) const;
    QPointF anchorFor(QPointF offset, bool horizontal, bool vertical) const;
    void addSample(QPointF stagePoint);
    const Sample& sample(int fromNewest) const;
    int samplesKept() const;
    QPointF throwVelocity(int dpi) const;
    std::int64_t now() const;
    // False when a listener cancelled it.
    bool announce(const char* type);

    Scroller& scroller_;
    QPointF mouseDownedPoint_;
    QPointer<DisplayObject> mouseDownedDisplayObject_;
    QPointF scrollGestureAnchorPoint_;
    std::int64_t startTime_ = 0;
    std::array<Sample, EVENT_HISTORY_LENGTH> history_{};
    int mouseEventLength_ = 0;
    bool isScrolling_ = false;
    std::array<events::Subscription, 5> listeners_;
    PointerInput::Shield shield_;
};

} // namespace tivora::platform::ui
