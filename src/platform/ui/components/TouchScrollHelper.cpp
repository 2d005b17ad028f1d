#include "platform/ui/components/TouchScrollHelper.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/ThrowMotion.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/core/TouchInteractionEvent.h"

namespace tivora::platform::ui {

namespace {

double lengthOf(QPointF point)
{
    return std::hypot(point.x(), point.y());
}

// The release point in the shown area of the object under the pointer: an object
// that scrolls its content counts from the corner it shows, where a scroller's band
// lies.
QPointF shownPointOf(const MouseEvent& event)
{
    QPointF local(event.localX, event.localY);
    if (auto* object = dynamic_cast<DisplayObject*>(event.target); object && object->scrollRect())
        local -= object->scrollRect()->topLeft();
    return local;
}

} // namespace

TouchScrollHelper::TouchScrollHelper(Scroller& scroller) : scroller_(scroller) {}

std::int64_t TouchScrollHelper::now() const
{
    Stage* stage = scroller_.stage();
    return stage ? stage->loop().monotonicMs() : startTime_;
}

void TouchScrollHelper::startScrollWatch(const MouseEvent& press)
{
    Stage* stage = scroller_.stage();
    if (!stage)
        return;
    startTime_ = now();
    QPointF point = press.stagePoint();
    if (!isScrolling_)
        mouseDownedDisplayObject_ = dynamic_cast<DisplayObject*>(press.target);
    else
        // The drag goes on from here, without a slop.
        scrollGestureAnchorPoint_ = point;
    mouseDownedPoint_ = point;
    // Moves and releases of objects below the stage on their way down, and those of
    // the stage itself, which is under the pointer where nothing is drawn.
    auto onStageOnly = [stage](auto handle) {
        return [stage, handle](events::Event& event) {
            if (event.target == stage)
                handle(event);
        };
    };
    auto move = [this](events::Event& event) { moved(events::as<MouseEvent>(event)); };
    auto release = [this](events::Event& event) { released(events::as<MouseEvent>(event), false); };
    listeners_[0] = stage->listenCapture(MouseEvent::MOUSE_MOVE, move);
    listeners_[1] = stage->listen(MouseEvent::MOUSE_MOVE, onStageOnly(move));
    listeners_[2] = stage->listenCapture(MouseEvent::MOUSE_UP, release);
    listeners_[3] = stage->listen(MouseEvent::MOUSE_UP, onStageOnly(release));
    listeners_[4] = stage->listen(MouseEvent::RELEASE_OUTSIDE,
                                  [this](events::Event& event) { released(events::as<MouseEvent>(event), true); });
    shield_ = stage->pointer().raiseShield();
    mouseEventLength_ = 0;
    addSample(point);
}

void TouchScrollHelper::stopScrollWatch()
{
    for (auto& listener : listeners_)
        listener.reset();
    shield_.lower();
}

void TouchScrollHelper::endTouchScroll()
{
    if (!isScrolling_)
        return;
    isScrolling_ = false;
    announce(TouchInteractionEvent::TOUCH_INTERACTION_END);
}

void TouchScrollHelper::addSample(QPointF stagePoint)
{
    Sample& slot = history_[static_cast<std::size_t>(mouseEventLength_ % EVENT_HISTORY_LENGTH)];
    slot.offset = stagePoint - mouseDownedPoint_;
    slot.time = now() - startTime_;
    ++mouseEventLength_;
}

int TouchScrollHelper::samplesKept() const
{
    return std::min(mouseEventLength_, EVENT_HISTORY_LENGTH);
}

const TouchScrollHelper::Sample& TouchScrollHelper::sample(int fromNewest) const
{
    int index = (mouseEventLength_ - 1 - fromNewest) % EVENT_HISTORY_LENGTH;
    return history_[static_cast<std::size_t>(index)];
}

bool TouchScrollHelper::slopCrossed(QPointF offset, bool horizontal, bool vertical) const
{
    if (horizontal && vertical)
        return lengthOf(offset) >= diagonalSlop;
    if (horizontal)
        return std::abs(offset.x()) >= horizontalSlop;
    if (vertical)
        return std::abs(offset.y()) >= verticalSlop;
    return false;
}

QPointF TouchScrollHelper::anchorFor(QPointF offset, bool horizontal, bool vertical) const
{
    if (horizontal && vertical) {
        QPointF along = offset * (diagonalSlop / lengthOf(offset));
        return mouseDownedPoint_ + QPointF(tween::roundHalfUp(along.x()), tween::roundHalfUp(along.y()));
    }
    QPointF anchor = mouseDownedPoint_;
    if (horizontal)
        anchor.rx() += offset.x() >= horizontalSlop ? horizontalSlop : -horizontalSlop;
    else
        anchor.ry() += offset.y() >= verticalSlop ? verticalSlop : -verticalSlop;
    return anchor;
}

void TouchScrollHelper::moved(const MouseEvent& move)
{
    QPointF point = move.stagePoint();
    addSample(point);
    if (!isScrolling_) {
        bool horizontal = scroller_.canScrollHorizontally();
        bool vertical = scroller_.canScrollVertically();
        QPointF offset = point - mouseDownedPoint_;
        if (!slopCrossed(offset, horizontal, vertical))
            return;
        if (!announce(TouchInteractionEvent::TOUCH_INTERACTION_STARTING)) {
            // Another component keeps the press: the rest of it is not ours.
            stopScrollWatch();
            if (Stage* stage = scroller_.stage())
                stage->paintNow();
            return;
        }
        announce(TouchInteractionEvent::TOUCH_INTERACTION_START);
        isScrolling_ = true;
        // The content follows the finger from the slop on, without a jump.
        scrollGestureAnchorPoint_ = anchorFor(offset, horizontal, vertical);
    }
    QPointF drag = point - scrollGestureAnchorPoint_;
    scroller_.performDrag(drag.x(), drag.y());
    if (Stage* stage = scroller_.stage())
        stage->paintNow();
}

void TouchScrollHelper::released(const MouseEvent& release, bool outside)
{
    stopScrollWatch();
    if (!isScrolling_) {
        // A tap; outside the stage nothing was tapped.
        if (!outside) {
            QPointF local = shownPointOf(release);
            scroller_.mouseUpNoScrolling(static_cast<int>(std::trunc(local.x())),
                                         static_cast<int>(std::trunc(local.y())));
        }
        return;
    }
    addSample(release.stagePoint());
    int kept = samplesKept();
    double averageInterval = static_cast<double>(sample(0).time - sample(kept - 1).time) / (kept - 1);
    Stage* stage = scroller_.stage();
    if (!stage) {
        endTouchScroll();
        return;
    }
    double minimum = pixelsPerMs(MIN_START_VELOCITY_IPS, stage->dpi());
    QPointF velocity = throwVelocity(stage->dpi());
    if (lengthOf(velocity) <= minimum)
        velocity = QPointF();
    // A finger that rested before it was lifted does not throw, however fast it was
    // before. A release in the same millisecond as the last move has no last step to
    // judge, nor does a gesture whose samples share one millisecond.
    std::int64_t lastInterval = sample(0).time - sample(1).time;
    if (lastInterval > 0 && averageInterval > 0) {
        QPointF lastStep = (sample(0).offset - sample(1).offset) / static_cast<double>(lastInterval);
        if (lastInterval >= 3 * averageInterval && lengthOf(lastStep) <= minimum)
            velocity = QPointF();
    }
    scroller_.performThrow(velocity.x(), velocity.y());
}

QPointF TouchScrollHelper::throwVelocity(int dpi) const
{
    int kept = samplesKept();
    QPointF sum;
    double weights = 0;
    for (int pair = 0; pair + 1 < kept; ++pair) {
        const Sample& older = sample(kept - 1 - pair);
        const Sample& newer = sample(kept - 2 - pair);
        std::int64_t interval = newer.time - older.time;
        // A pair without time between its samples still takes its weight's place.
        if (interval == 0)
            continue;
        double weight = VELOCITY_WEIGHTS[static_cast<std::size_t>(pair)];
        sum += (newer.offset - older.offset) / static_cast<double>(interval) * weight;
        weights += weight;
    }
    if (weights == 0)
        return {};
    double cap = pixelsPerMs(MAX_THROW_VELOCITY_IPS, dpi);
    return {std::clamp(sum.x() / weights, -cap, cap), std::clamp(sum.y() / weights, -cap, cap)};
}

bool TouchScrollHelper::announce(const char* type)
{
    DisplayObject* pressed = mouseDownedDisplayObject_;
    DisplayObject* from = pressed ? pressed : &scroller_;
    TouchInteractionEvent notice(type, &scroller_);
    from->dispatchEvent(notice);
    bool cancelled = notice.isDefaultPrevented();
    if (from != &scroller_ && !scroller_.containsObject(from)) {
        TouchInteractionEvent again(type, &scroller_);
        scroller_.dispatchEvent(again);
        cancelled = cancelled || again.isDefaultPrevented();
    }
    return !cancelled;
}

} // namespace tivora::platform::ui
