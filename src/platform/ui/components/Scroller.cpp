/*
 * Holds one viewport inside a skin and moves its scroll positions, by direct calls, by touch and
 * by animation. In touch mode a press stops any motion and goes to the helper. The
 * touch-interaction start notice then records where the drag begins, performDrag() places the
 * content relative to that point, and performThrow() plays the motion after the release. The end
 * notice fades the bars, and the in-progress flags are cleared only when that fade is over. The
 * position changes made here end in positionsMoved(), which keeps the bars in step.
 */
#include "platform/ui/components/Scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/RoundValueInterpolator.h"
#include "platform/tween/ThrowMotion.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/TouchInteractionEvent.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

namespace {

constexpr std::string_view HORIZONTAL_POSITION = "horizontalScrollPosition";
constexpr std::string_view VERTICAL_POSITION = "verticalScrollPosition";
constexpr std::string_view BAR_ALPHA = "scrollBarAlpha";

using tween::ThrowMotion;

// Past an end the content moves by the tension's share of the finger's travel, and
// never more than a viewport's size past the end.
double dragged(double start, double offset, double upper, double size)
{
    // With start 10, offset 50, upper 300 and size 100, the raw position -40 becomes -20. At the
    // other end, start 290 and offset -50 give 340, which becomes 320. The final clamp allows -100
    // to 400.
    double position = start - offset;
    if (position < 0)
        position = tween::roundHalfUp(position * Scroller::PULL_TENSION_RATIO);
    else if (position > upper)
        position = tween::roundHalfUp(upper + (position - upper) * Scroller::PULL_TENSION_RATIO);
    return std::clamp(position, -size, upper + size);
}

// A viewport's size may be NaN. Taken as 0 it keeps the comparisons and clamps that use it
// meaningful.
double sizeOrZero(double size)
{
    return std::isnan(size) ? 0 : size;
}

} // namespace

Scroller::Scroller() = default;

Scroller::~Scroller() = default;

IViewport* Scroller::viewport() const
{
    // Null when there is no viewport or when the element has been destroyed, since the QPointer
    // then clears itself.
    return dynamic_cast<IViewport*>(viewport_.data());
}

// A rejected element comes back as the return value with nothing changed, so a caller tells it
// from a replaced viewport by its pointer. Null is accepted and leaves the scroller without a
// viewport.
std::unique_ptr<LightElement> Scroller::setViewport(std::unique_ptr<LightElement> viewport)
{
    if (viewport && !dynamic_cast<IViewport*>(viewport.get()))
        return viewport;
    std::unique_ptr<LightElement> old = uninstall();
    install(std::move(viewport));
    // The bars hold plain pointers. They are pointed at the new viewport, or at none, before the
    // caller receives the old one and may destroy it.
    for (ScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        if (bar)
            bar->setViewport(this->viewport());
    invalidateSize();
    invalidateDisplayList();
    events::Event changed(VIEWPORT_CHANGED);
    dispatchEvent(changed);
    return old;
}

void Scroller::install(std::unique_ptr<LightElement> viewport)
{
    if (!viewport)
        return;
    // Recorded before ownership moves on, because the pointer argument is empty after either
    // branch below.
    viewport_ = viewport.get();
    dynamic_cast<IViewport&>(*viewport).setClipsContent(true);
    if (Skin* holder = skin()) {
        LightElement* entered = holder->addChildAt(std::move(viewport), 0);
        viewportEntered(*entered);
    } else {
        waiting_ = std::move(viewport);
    }
}

// Takes the viewport from wherever it is owned, waiting_ or the skin, and gives ownership to the
// caller. Clipping, switched on by install(), is switched off again.
std::unique_ptr<LightElement> Scroller::uninstall()
{
    if (!viewport_)
        return nullptr;
    std::unique_ptr<LightElement> taken;
    if (waiting_) {
        taken = std::move(waiting_);
    } else if (DisplayObject* holder = viewport_->displayParent()) {
        // Subclasses hear of the departure while the viewport is still a child of the skin.
        viewportLeaving(*viewport_);
        taken.reset(static_cast<LightElement*>(holder->removeChild(viewport_).release()));
    }
    viewport_ = nullptr;
    if (taken)
        dynamic_cast<IViewport&>(*taken).setClipsContent(false);
    return taken;
}

void Scroller::skinAttached()
{
    if (waiting_) {
        // waiting_ is emptied first, since a filled waiting_ means to uninstall() and
        // skinDetaching() that no skin holds the viewport.
        std::unique_ptr<LightElement> viewport = std::move(waiting_);
        install(std::move(viewport));
    }
}

void Scroller::skinDetaching()
{
    // The viewport outlives the skin: it waits for the next one.
    if (viewport_ && !waiting_ && viewport_->displayParent()) {
        // Unlike uninstall(), this keeps viewport_ and its clipping, so viewport() still answers
        // while there is no skin.
        viewportLeaving(*viewport_);
        waiting_.reset(static_cast<LightElement*>(viewport_->displayParent()->removeChild(viewport_).release()));
    }
}

void Scroller::skinPartFound(const std::string& name, DisplayObject& part)
{
    SkinnableComponent::skinPartFound(name, part);
    QPointer<ScrollBar>* slot = name == "horizontalScrollBar" ? &horizontalScrollBar_
                                : name == "verticalScrollBar" ? &verticalScrollBar_
                                                              : nullptr;
    if (!slot)
        return;
    *slot = dynamic_cast<ScrollBar*>(&part);
    // A part with a bar's name but another type leaves the slot null, and the loops over the bars
    // pass it by.
    if (ScrollBar* bar = *slot) {
        bar->setViewport(viewport());
        applyLiveScrolling();
    }
}

void Scroller::skinPartLost(const std::string& name, DisplayObject& part)
{
    // The bar is told to drop the viewport before the slot is cleared, as the scroller could not
    // reach it afterwards to do so.
    QPointer<ScrollBar>* slot = name == "horizontalScrollBar" ? &horizontalScrollBar_
                                : name == "verticalScrollBar" ? &verticalScrollBar_
                                                              : nullptr;
    if (slot && *slot) {
        (*slot)->setViewport(nullptr);
        *slot = nullptr;
    }
    SkinnableComponent::skinPartLost(name, part);
}

void Scroller::setMinViewportInset(double inset)
{
    minViewportInset_ = inset;
    invalidateSize();
    invalidateDisplayList();
    if (Skin* holder = skin()) {
        holder->invalidateSize();
        holder->invalidateDisplayList();
    }
}

double Scroller::maxHorizontalScrollPosition() const
{
    IViewport* view = viewport();
    return view ? std::max(0.0, view->contentWidth() - view->viewportWidth()) : 0;
}

double Scroller::maxVerticalScrollPosition() const
{
    IViewport* view = viewport();
    return view ? std::max(0.0, view->contentHeight() - view->viewportHeight()) : 0;
}

// Clamps to the bounds, unlike setTweenValue(), which passes positions through as given. Without a
// viewport the call has no effect.
void Scroller::setHorizontalScrollPosition(double position)
{
    if (IViewport* view = viewport()) {
        view->setHorizontalScrollPosition(std::clamp(position, 0.0, maxHorizontalScrollPosition()));
        positionsMoved();
    }
}

void Scroller::setVerticalScrollPosition(double position)
{
    if (IViewport* view = viewport()) {
        view->setVerticalScrollPosition(std::clamp(position, 0.0, maxVerticalScrollPosition()));
        positionsMoved();
    }
}

void Scroller::measure()
{
    SkinnableComponent::measure();
    // A scroller can be as small as its insets: that is what it scrolls for.
    setMeasuredMinWidth(std::max(measuredMinWidth(), 2 * minViewportInset_));
    setMeasuredMinHeight(std::max(measuredMinHeight(), 2 * minViewportInset_));
    if (!viewport_)
        return;
    setMeasuredWidth(std::max(measuredWidth(), viewport_->getPreferredBoundsWidth() + 2 * minViewportInset_));
    setMeasuredHeight(std::max(measuredHeight(), viewport_->getPreferredBoundsHeight() + 2 * minViewportInset_));
}

void Scroller::updateDisplayList(double width, double height)
{
    SkinnableComponent::updateDisplayList(width, height);
    if (!viewport_)
        return;
    // A width of 100 with an inset of 10 leaves the viewport 80. Below twice the inset the size
    // stops at 0 instead of going negative.
    viewport_->setLayoutBoundsSize(std::max(0.0, width - 2 * minViewportInset_),
                                   std::max(0.0, height - 2 * minViewportInset_));
    viewport_->setLayoutBoundsPosition(minViewportInset_, minViewportInset_);
}

bool Scroller::canScrollHorizontally() const
{
    IViewport* view = viewport();
    // Content of 100.5 in a viewport of 100 does not scroll, while 101 does, so fractions left by
    // layout do not start a touch scroll.
    return view && view->contentWidth() >= sizeOrZero(view->viewportWidth()) + 1;
}

bool Scroller::canScrollVertically() const
{
    IViewport* view = viewport();
    return view && view->contentHeight() >= sizeOrZero(view->viewportHeight()) + 1;
}

void Scroller::mouseUpNoScrolling(int, int) {}

double Scroller::tweenValue(std::string_view property) const
{
    IViewport* view = viewport();
    if (property == HORIZONTAL_POSITION)
        return view ? view->horizontalScrollPosition() : 0;
    if (property == VERTICAL_POSITION)
        return view ? view->verticalScrollPosition() : 0;
    if (property == BAR_ALPHA) {
        // The first bar found speaks for both, since setTweenValue() gives them the same opacity.
        for (ScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
            if (bar)
                return bar->alpha();
        return 1;
    }
    return SkinnableComponent::tweenValue(property);
}

void Scroller::setTweenValue(std::string_view property, double value)
{
    IViewport* view = viewport();
    if (property == HORIZONTAL_POSITION || property == VERTICAL_POSITION) {
        if (!view)
            return;
        if (property == HORIZONTAL_POSITION)
            view->setHorizontalScrollPosition(value);
        else
            view->setVerticalScrollPosition(value);
        // The value was not clamped: a throw has to be able to run past an end and come back. The
        // bars are told on each animated step.
        positionsMoved();
        return;
    }
    if (property == BAR_ALPHA) {
        for (ScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
            if (bar)
                bar->setAlpha(value);
        return;
    }
    SkinnableComponent::setTweenValue(property, value);
}

void Scroller::positionsMoved()
{
    for (ScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        if (bar)
            bar->viewportMoved();
}

// Styles and touch mode.

void Scroller::stylesInitialized()
{
    SkinnableComponent::stylesInitialized();
    updateTouchMode();
    applyLiveScrolling();
}

void Scroller::styleChanged(std::string_view name)
{
    SkinnableComponent::styleChanged(name);
    // An empty name stands for a change of any style, so each of the groups below is brought up to
    // date.
    if (name.empty() || name == "interactionMode")
        updateTouchMode();
    if (name.empty() || name == "liveScrolling")
        applyLiveScrolling();
    if (name.empty() || name == "horizontalScrollPolicy" || name == "verticalScrollPolicy")
        if (Skin* holder = skin()) {
            holder->invalidateSize();
            holder->invalidateDisplayList();
        }
}

void Scroller::applyLiveScrolling()
{
    StyleValue live = getStyle("liveScrolling");
    // Without a Boolean value the bars keep whatever "liveDragging" they have.
    if (live.kind() != StyleValue::Kind::Boolean)
        return;
    for (ScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        if (bar)
            bar->setStyle("liveDragging", live.boolean());
}

void Scroller::updateTouchMode()
{
    bool touch = getStyle("interactionMode").text() == "touch";
    // Nothing is done for an unchanged mode, so the listeners are not added twice.
    if (touch == touchMode_)
        return;
    touchMode_ = touch;
    // A press already watched keeps the helper's listeners until it is released.
    touchListeners_.clear();
    if (!touch)
        return;
    // The helper is made once and survives leaving touch mode, which lets a press in progress
    // finish and later touch modes reuse it.
    if (!helper_) {
        helper_ = std::make_unique<TouchScrollHelper>(*this);
        helper_->horizontalSlop = MIN_HORIZONTAL_SLOP;
        helper_->verticalSlop = MIN_VERTICAL_SLOP;
        helper_->diagonalSlop = MIN_DIAGONAL_SLOP;
    }
    touchListeners_.push_back(listen(MouseEvent::MOUSE_DOWN, [this](events::Event& e) { pressed(e); }));
    // The capture listener sees the press before the content does. It acts only while
    // captureNextMouseDown_ is set; otherwise the press goes on to the content and comes to
    // pressed().
    touchListeners_.push_back(listenCapture(MouseEvent::MOUSE_DOWN, [this](events::Event& e) { pressCaptured(e); }));
    touchListeners_.push_back(listenCapture(MouseEvent::CLICK, [this](events::Event& e) {
        if (captureNextClick_)
            e.stopPropagation();
    }));
    touchListeners_.push_back(
        listen(TouchInteractionEvent::TOUCH_INTERACTION_STARTING, [this](events::Event& e) { noticeStarting(e); }));
    touchListeners_.push_back(
        listen(TouchInteractionEvent::TOUCH_INTERACTION_START, [this](events::Event& e) { noticeStart(e); }));
    touchListeners_.push_back(
        listen(TouchInteractionEvent::TOUCH_INTERACTION_END, [this](events::Event& e) { noticeEnd(e); }));
}

// Presses.

void Scroller::pressed(events::Event& event)
{
    stopMotionOnPress();
    // Cleared here but not in pressCaptured(), so the click that follows a press on moving content
    // is still swallowed.
    captureNextClick_ = false;
    helper_->startScrollWatch(events::as<MouseEvent>(event));
}

void Scroller::pressCaptured(events::Event& event)
{
    // While the content moves, a press is the scroller's alone.
    if (!captureNextMouseDown_)
        return;
    stopMotionOnPress();
    helper_->startScrollWatch(events::as<MouseEvent>(event));
    event.stopPropagation();
}

void Scroller::stopMotionOnPress()
{
    if (isMotionPlaying()) {
        // Set before stop(), so that an end event raised by stopping finds it set and
        // motionEnded() announces nothing.
        stoppedPreemptively_ = true;
        throwEffect_->stop();
    }
    IViewport* view = viewport();
    if (!view)
        return;
    // Caught past an end, the content is back on the end at once.
    double horizontal = std::clamp(view->horizontalScrollPosition(), 0.0,
                                   std::max(0.0, view->contentWidth() - sizeOrZero(view->viewportWidth())));
    double vertical = std::clamp(view->verticalScrollPosition(), 0.0,
                                 std::max(0.0, view->contentHeight() - sizeOrZero(view->viewportHeight())));
    view->setHorizontalScrollPosition(horizontal);
    view->setVerticalScrollPosition(vertical);
    positionsMoved();
    // These are the positions performDrag() measures from. A position of -30 caught in mid-settle
    // is put to 0 and recorded as 0.
    hspBeforeTouchScroll_ = horizontal;
    vspBeforeTouchScroll_ = vertical;
}

// The touch-interaction notices.

void Scroller::noticeStarting(events::Event& event)
{
    auto& notice = events::as<TouchInteractionEvent>(event);
    // The flags stay set until fadeEnded(), so another scroller is refused during the fade as well
    // as during the drag and the throw.
    if (notice.relatedObject != this && (horizontalScrollInProgress_ || verticalScrollInProgress_))
        notice.preventDefault();
}

void Scroller::noticeStart(events::Event& event)
{
    auto& notice = events::as<TouchInteractionEvent>(event);
    if (notice.relatedObject != this) {
        // Another scroller took the press.
        helper_->stopScrollWatch();
        return;
    }
    touchScrollStarted();
}

void Scroller::noticeEnd(events::Event& event)
{
    if (events::as<TouchInteractionEvent>(event).relatedObject != this)
        return;
    // From here a press reaches the content again, though the bars may still be fading.
    // captureNextClick_ is left for the next ordinary press to clear.
    captureNextMouseDown_ = false;
    fadeBars();
}

void Scroller::touchScrollStarted()
{
    captureNextClick_ = true;
    captureNextMouseDown_ = true;
    if (IViewport* view = viewport()) {
        // Taken afresh, because the content may have moved between the press and the start of the
        // drag.
        hspBeforeTouchScroll_ = view->horizontalScrollPosition();
        vspBeforeTouchScroll_ = view->verticalScrollPosition();
    }
    // The flags are only ever set here. One left from a scroll whose bars are still fading stays
    // set, even if its axis can no longer scroll.
    if (canScrollHorizontally())
        horizontalScrollInProgress_ = true;
    if (canScrollVertically())
        verticalScrollInProgress_ = true;
    if (Skin* holder = skin())
        holder->invalidateDisplayList();
    if (hideScrollBarAnimation_ && hideScrollBarAnimation_->isPlaying()) {
        // Set before stop(), so that the fade's end handler skips fadeEnded(), which would clear
        // the in-progress flags just set above.
        hideScrollBarAnimationPrematurelyStopped_ = true;
        hideScrollBarAnimation_->stop();
    }
    // Undoes a fade that was stopped halfway.
    setTweenValue(BAR_ALPHA, 1);
}

// Dragging and throwing.

double Scroller::upperBound(double content, double viewport, double position)
{
    // Content of 1000 in a viewport of 300 gives 700. When the content size is 0 the current
    // position serves as the bound, so a position of 120 is not pulled back to 0.
    return std::max(0.0, content == 0 ? position : content - sizeOrZero(viewport));
}

void Scroller::performDrag(double dx, double dy)
{
    IViewport* view = viewport();
    if (!view)
        return;
    // The offsets are whole distances from the anchor, not steps, so cutting them to whole pixels
    // does not add up over a drag. From a start of 100, a dy of 30.7 counts as 30 and gives 70. An
    // axis that cannot scroll gets an offset of 0.
    dx = canScrollHorizontally() ? std::trunc(dx) : 0;
    dy = canScrollVertically() ? std::trunc(dy) : 0;
    double width = sizeOrZero(view->viewportWidth());
    double height = sizeOrZero(view->viewportHeight());
    double horizontal = dragged(hspBeforeTouchScroll_, dx,
                                upperBound(view->contentWidth(), width, view->horizontalScrollPosition()), width);
    double vertical = dragged(vspBeforeTouchScroll_, dy,
                              upperBound(view->contentHeight(), height, view->verticalScrollPosition()), height);
    view->setHorizontalScrollPosition(horizontal);
    view->setVerticalScrollPosition(vertical);
    positionsMoved();
}

void Scroller::performThrow(double vx, double vy)
{
    // A press may have left this set, and motionEnded() would then keep silent about the new
    // throw.
    stoppedPreemptively_ = false;
    IViewport* view = viewport();
    bool horizontal = view && canScrollHorizontally();
    bool vertical = view && canScrollVertically();
    // One time is worked out for both axes and handed to both paths.
    double time = ThrowMotion::calculateThrowEffectTime(vx, vy, horizontal, vertical);
    std::vector<tween::MotionPath> paths;
    double duration = 0;
    auto add = [&](std::string_view property, double velocity, double position, double content, double size) {
        paths.push_back(ThrowMotion::createThrowMotionPath(std::string(property), velocity, position, 0,
                                                           upperBound(content, size, position), time, snapStep()));
        // The motion lasts as long as its longest path; with ends at 400 and 650 it plays for 650.
        duration = std::max(duration, paths.back().endTime());
    };
    if (horizontal)
        add(HORIZONTAL_POSITION, vx, view->horizontalScrollPosition(), view->contentWidth(), view->viewportWidth());
    // Added after the horizontal path, so with both axes moving the vertical one is the last,
    // whose landing pathCompleted() waits for.
    if (vertical)
        add(VERTICAL_POSITION, vy, view->verticalScrollPosition(), view->contentHeight(), view->viewportHeight());
    if (paths.empty() || !playMotion(std::move(paths), duration)) {
        // Nothing to move: the touch scroll is over, with no motion and no "scroll".
        if (helper_)
            helper_->endTouchScroll();
    }
}

// Returns the animation in the slot, making it on first use. The listener is added only then, so
// replaying does not add another. Null means there is no stage to run on, and a later call tries
// again.
tween::KeyframeAnimation* Scroller::makeAnimation(std::unique_ptr<tween::KeyframeAnimation>& slot)
{
    if (slot)
        return slot.get();
    Stage* on = stage();
    if (!on)
        return nullptr;
    slot = std::make_unique<tween::KeyframeAnimation>(on->loop(), *on, *this);
    // Which slot was passed decides the setup: the throw gets its paths from playMotion() at each
    // play, while the fade gets one fixed path from 1 to 0.
    if (&slot == &throwEffect_) {
        slot->addEventListener(tween::KeyframeAnimation::EFFECT_END, [this](events::Event&) { motionEnded(); });
    } else {
        slot->setMotionPaths({{std::string(BAR_ALPHA), {{0, 1, {}}, {SCROLL_BAR_FADE_TIME, 0, {}}}, nullptr}});
        slot->setDuration(SCROLL_BAR_FADE_TIME);
        slot->addEventListener(tween::KeyframeAnimation::EFFECT_END, [this](events::Event&) {
            // A fade cut short by a new touch scroll must not clear that scroll's flags.
            if (!hideScrollBarAnimationPrematurelyStopped_)
                fadeEnded();
        });
    }
    return slot.get();
}

bool Scroller::playMotion(std::vector<tween::MotionPath> paths, double duration)
{
    tween::KeyframeAnimation* animation = makeAnimation(throwEffect_);
    if (!animation)
        return false;
    // Drops the subscriptions of the previous motion, whose landings must not count towards this
    // one.
    completions_.clear();
    completions_.resize(paths.size());
    motionPaths_ = paths.size();
    // Done before the paths are moved into the animation. A path without a rounding interpolator
    // gets no subscription, and if it is the last one, only motionEnded() reports the rest.
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (auto* rounding = dynamic_cast<tween::RoundValueInterpolator*>(paths[i].interpolator.get()))
            completions_[i] = rounding->listen(tween::RoundValueInterpolator::COMPLETE,
                                               [this, i](events::Event&) { pathCompleted(i); });
    animation->setMotionPaths(std::move(paths));
    // Rounded up, so a path that ends at 333.2 still reaches its end within a play of 334.
    animation->setDuration(static_cast<std::int64_t>(std::ceil(duration)));
    animation->play();
    return true;
}

void Scroller::pathCompleted(std::size_t index)
{
    // Each interpolator's first landing counts, and only the last path's.
    completions_[index].reset();
    // With two paths, index 0 only gives up its subscription and index 1 goes on to end the
    // scroll.
    if (index + 1 != motionPaths_)
        return;
    if (helper_)
        helper_->endTouchScroll();
    const tween::MotionPath& path = throwEffect_->motionPaths()[index];
    // The landing value is written here, so "scroll" listeners read the final position whether or
    // not the animation has applied it yet. The cast holds because only rounding interpolators
    // were subscribed to.
    setTweenValue(path.property, static_cast<tween::RoundValueInterpolator&>(*path.interpolator).lastPosition());
    events::Event scrolled(SCROLL);
    dispatchEvent(scrolled);
}

// Runs at the end of the play, also after pathCompleted() has already announced the landing, which
// is where a second "scroll" comes from.
void Scroller::motionEnded()
{
    if (stoppedPreemptively_)
        return;
    if (helper_)
        helper_->endTouchScroll();
    events::Event scrolled(SCROLL);
    dispatchEvent(scrolled);
}

// The bars.

void Scroller::fadeBars()
{
    bool shown = false;
    for (ScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        shown = shown || (bar && bar->shown());
    tween::KeyframeAnimation* fade = shown ? makeAnimation(hideScrollBarAnimation_) : nullptr;
    // With no bar on show, or no stage to animate on, the scroll is closed at once; otherwise the
    // in-progress flags would stay set and keep refusing other scrollers.
    if (!fade) {
        fadeEnded();
        return;
    }
    // Cleared before playing, or an earlier interruption would keep this fade's end from reaching
    // fadeEnded().
    hideScrollBarAnimationPrematurelyStopped_ = false;
    setTweenValue(BAR_ALPHA, 1);
    fade->play();
}

void Scroller::fadeEnded()
{
    horizontalScrollInProgress_ = false;
    verticalScrollInProgress_ = false;
    // The skin lays itself out again now that no touch scroll is in progress.
    if (Skin* holder = skin())
        holder->invalidateDisplayList();
}

} // namespace tivora::platform::ui
