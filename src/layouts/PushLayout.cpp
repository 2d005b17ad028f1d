/*
 * Moves a bar in and out at one edge of a group and adjusts the content beside it. A push or pull
 * sets the state and starts a tween, which writes the push position through setTweenValue; each
 * write moves the bar and lays out the content again. Ordinary passes are held back while the
 * tween runs, and tweenEnded replays the last of them. The tween steps work from the layout size
 * stored by the last pass that was not held back.
 */
#include "layouts/PushLayout.h"

#include "platform/ui/Stage.h"
#include "platform/ui/components/LayoutGroup.h"

namespace tivora::layouts {

namespace {

constexpr const char* PUSH_POSITION = "pushPosition";

} // namespace

// Null without a target, so callers check the pointer before using it.
platform::ui::LightElement* PushLayout::mainElement() const
{
    return target() ? target()->getElementAt(0) : nullptr;
}

platform::ui::LightElement* PushLayout::pushElement() const
{
    return target() ? target()->getElementAt(1) : nullptr;
}

// Ignores the present state and any string that is neither state. The event goes out once the move
// has begun, not when it ends, except off a stage, where the move is finished by then. Calling
// push() or pull() directly changes the state without the event.
void PushLayout::setCurrentState(const std::string& state)
{
    if (state == currentState_ || (state != PUSH && state != PULL))
        return;
    if (state == PUSH)
        push();
    else
        pull();
    platform::events::Event changed(CURRENT_STATE_CHANGED);
    dispatchEvent(changed);
}

void PushLayout::push()
{
    platform::ui::LightElement* bar = pushElement();
    double extent = 0;
    if (bar) {
        bar->setVisible(true);
        double width = bar->getLayoutBoundsWidth();
        double height = bar->getLayoutBoundsHeight();
        // A bar 60 high at the bottom of a layout 400 high starts at y = 400 and ends at 340, with
        // the content laid out in the 340 above it.
        extent = across() ? width : height;
        // Just outside its edge.
        if (location_ == BOTTOM)
            bar->setLayoutBoundsPosition(bar->x(), layoutHeight_);
        else if (location_ == TOP)
            bar->setLayoutBoundsPosition(bar->x(), -height);
        else if (location_ == LEFT)
            bar->setLayoutBoundsPosition(-width, bar->y());
        else if (location_ == RIGHT)
            bar->setLayoutBoundsPosition(layoutWidth_, bar->y());
    }
    // Must be set before the tween is started: off a stage tweenPushPosition finishes at once and
    // clears the flag, and setting it afterwards would hold back every later pass.
    tweening_ = true;
    pushed_ = true;
    currentState_ = PUSH;
    tweenPushPosition(extent, time_);
}

void PushLayout::pull()
{
    tweening_ = true;
    pushed_ = false;
    currentState_ = PULL;
    // From wherever the bar is: a running push is taken over.
    tweenPushPosition(0, time_ + PULL_EXTRA_SECONDS);
}

void PushLayout::tweenPushPosition(double end, double seconds)
{
    platform::ui::Stage* stage = target() ? target()->stage() : nullptr;
    // Without a stage there are no tweens to run, so the end position is applied directly and the
    // end is handled in the same call.
    if (!stage) {
        setPushPosition(end);
        tweenEnded();
        return;
    }
    stage->tweens().to(*this, PUSH_POSITION, end, seconds, [this] { tweenEnded(); });
}

void PushLayout::tweenEnded()
{
    // Cleared before the replay, or updateDisplayList would only store the size again. With no
    // pass waiting, the positions of the last tween step stand.
    tweening_ = false;
    if (!passWaiting_)
        return;
    passWaiting_ = false;
    updateDisplayList(waitingWidth_, waitingHeight_);
}

void PushLayout::setPushPosition(double position)
{
    pushPosition_ = position;
    platform::ui::LightElement* main = mainElement();
    platform::ui::LightElement* bar = pushElement();
    double barWidth = bar ? bar->getLayoutBoundsWidth() : 0;
    double barHeight = bar ? bar->getLayoutBoundsHeight() : 0;
    if (location_ == BOTTOM) {
        if (bar)
            bar->setLayoutBoundsPosition(bar->x(), layoutHeight_ - position);
        if (main)
            layoutElement(*main, layoutWidth_, layoutHeight_ - position);
    } else if (location_ == TOP) {
        if (bar)
            bar->setLayoutBoundsPosition(bar->x(), position - barHeight);
        if (main) {
            // layoutElement places the content by its constraints, so the move to the push
            // position has to follow it or it could be overwritten.
            layoutElement(*main, layoutWidth_, layoutHeight_ - position);
            main->setLayoutBoundsPosition(main->x(), position);
        }
    } else if (location_ == LEFT || location_ == RIGHT) {
        bool left = location_ == LEFT;
        // On the left, a bar 80 wide goes from x = -80 at position 0 to x = 0 at position 80. On
        // the right of a layout 300 wide it goes from 300 to 220.
        if (bar)
            bar->setLayoutBoundsPosition(left ? position - barWidth : layoutWidth_ - position, bar->y());
        if (main) {
            layoutElement(*main, layoutWidth_, layoutHeight_);
            main->setLayoutBoundsPosition(left ? position : -position, main->y());
        }
    }
}

void PushLayout::updateDisplayList(double width, double height)
{
    // A pass during a tween would fight it; the last one runs when it ends.
    if (tweening_) {
        passWaiting_ = true;
        waitingWidth_ = width;
        waitingHeight_ = height;
        return;
    }
    layoutWidth_ = width;
    layoutHeight_ = height;
    platform::ui::LightElement* main = mainElement();
    platform::ui::LightElement* bar = pushElement();
    // With the bar in, the content's place comes from the bar's own bounds, not from
    // pushPosition_: a bar 50 high at y = 0 on the top edge puts the content at y = 50.
    if (pushed_ && bar) {
        bar->setVisible(true);
        double barWidth = bar->getLayoutBoundsWidth();
        double barHeight = bar->getLayoutBoundsHeight();
        if (main && location_ == BOTTOM) {
            layoutElement(*main, width, height - barHeight);
        } else if (main && location_ == TOP) {
            layoutElement(*main, width, height - barHeight);
            main->setLayoutBoundsPosition(main->x(), bar->y() + barHeight);
        } else if (main && location_ == LEFT) {
            layoutElement(*main, width, height);
            main->setLayoutBoundsPosition(bar->x() + barWidth, main->y());
        } else if (main && location_ == RIGHT) {
            layoutElement(*main, width, height);
            main->setLayoutBoundsPosition(bar->x() - main->getLayoutBoundsWidth(), main->y());
        }
    } else {
        if (main)
            layoutElement(*main, width, height);
        // A hidden bar is still laid out below, so the next push has bounds to measure.
        if (bar)
            bar->setVisible(false);
    }
    if (bar)
        layoutElement(*bar, width, height);
}

// An unknown property reads as 0, and writing one has no effect.
double PushLayout::tweenValue(std::string_view property) const
{
    return property == PUSH_POSITION ? pushPosition_ : 0;
}

void PushLayout::setTweenValue(std::string_view property, double value)
{
    if (property == PUSH_POSITION)
        setPushPosition(value);
}

} // namespace tivora::layouts
