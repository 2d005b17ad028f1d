/*
 * Finds the object under each pointer position, tells the objects left and entered about a change,
 * then sends the event itself to the target. Press, move and release share the button state, the
 * pressed object and the object last under the pointer; a click results when a release lands on
 * the object remembered from the press. Listeners may destroy display objects while an event is
 * out, so these are held in QPointers, which turn null, and tested again before further use.
 */
#include "platform/ui/PointerInput.h"

#include <algorithm>
#include <vector>

#include "platform/ui/HitTest.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

namespace {

// The object and its ancestors, the stage last.
std::vector<QPointer<DisplayObject>> chainOf(DisplayObject* object)
{
    std::vector<QPointer<DisplayObject>> chain;
    for (; object; object = object->displayParent())
        chain.emplace_back(object);
    return chain;
}

bool inChain(const std::vector<QPointer<DisplayObject>>& chain, const DisplayObject* object)
{
    return std::any_of(chain.begin(), chain.end(), [object](const auto& link) { return link == object; });
}

} // namespace

bool PointerInput::onStage(QPointF point) const
{
    // QRectF counts its edges as inside: on a 480 by 800 stage the point (480, 800) is still on
    // it.
    return QRectF(0, 0, stage_.stageWidth(), stage_.stageHeight()).contains(point);
}

void PointerInput::send(DisplayObject& target, const char* type, bool bubbles, QPointF point)
{
    MouseEvent event(type, bubbles, point, target.globalToLocal(point), down_);
    target.dispatchEvent(event);
}

DisplayObject* PointerInput::press(QPointF point)
{
    QPointer<DisplayObject> target = hitTarget(stage_, point);
    rollTo(target, point);
    // A roll listener may have taken the object away.
    if (!target)
        target = hitTarget(stage_, point);
    // Set after the roll events, which still carry the earlier button state, and before
    // "mouseDown", whose listeners can already ask for the pressed object.
    down_ = true;
    pressed_ = target;
    send(*target, MouseEvent::MOUSE_DOWN, true, point);
    // Null if a "mouseDown" listener destroyed the target, so callers must check.
    return target;
}

PointerInput::Shield& PointerInput::Shield::operator=(Shield&& other) noexcept
{
    if (this != &other) {
        // The shield held so far goes down first, or its count would stay up for good. Taking over
        // the other's pointer leaves the count as it is.
        lower();
        input_ = std::exchange(other.input_, nullptr);
    }
    return *this;
}

void PointerInput::Shield::lower()
{
    // Clearing the pointer makes a second call do nothing, so an explicit lower() followed by the
    // destructor counts down once.
    if (input_)
        --std::exchange(input_, nullptr)->shields_;
}

void PointerInput::move(QPointF point)
{
    if (!onStage(point)) {
        // Outside the stage nothing is under the pointer, and no object hears moves;
        // behind a shield the stage does.
        rollTo(nullptr, point);
        if (shielded())
            send(stage_, MouseEvent::MOUSE_MOVE, true, point);
        return;
    }
    QPointer<DisplayObject> target = hitTarget(stage_, point);
    rollTo(target, point);
    if (target)
        send(*target, MouseEvent::MOUSE_MOVE, true, point);
}

void PointerInput::release(QPointF point)
{
    down_ = false;
    // Kept in a local and cleared before any event goes out, so a press started by a listener is
    // not wiped afterwards.
    QPointer<DisplayObject> pressed = pressed_;
    pressed_ = nullptr;
    if (!onStage(point)) {
        rollTo(nullptr, point);
        send(stage_, MouseEvent::RELEASE_OUTSIDE, false, point);
        return;
    }
    QPointer<DisplayObject> target = hitTarget(stage_, point);
    rollTo(target, point);
    if (!target)
        return;
    send(*target, MouseEvent::MOUSE_UP, true, point);
    // Two destroyed objects would compare equal as nulls, hence the tests before the comparison.
    if (target && pressed && pressed == target)
        send(*target, MouseEvent::CLICK, true, point);
}

void PointerInput::wheel(QPointF point, int angle)
{
    constexpr int STEP = 120;
    wheelAngle_ += angle;
    int steps = wheelAngle_ / STEP;
    // Three turns of 50 make 150: one step goes out and 30 stays. Division rounds toward zero, so
    // -150 gives -1 and leaves -30.
    wheelAngle_ -= steps * STEP;
    if (steps == 0)
        return;
    DisplayObject* target = onStage(point) ? hitTarget(stage_, point) : &stage_;
    MouseEvent event(MouseEvent::MOUSE_WHEEL, true, point, target->globalToLocal(point), down_);
    event.delta = steps;
    target->dispatchEvent(event);
}

void PointerInput::leave()
{
    // While the button is down the object under the pointer is kept, and the release settles it.
    if (!down_)
        rollTo(nullptr, QPointF(-1, -1));
}

void PointerInput::rollTo(DisplayObject* object, QPointF point)
{
    if (object == over_)
        return;
    QPointer<DisplayObject> from = over_;
    QPointer<DisplayObject> to = object;
    // Updated before listeners run, so a nested pointer move compares with the new object.
    over_ = object;
    // Both chains are fixed before the first event, so reparenting by a listener does not change
    // who is told. Moving from A to its sibling B sends "rollOut" to A and "rollOver" to B, and
    // nothing to their shared parent.
    std::vector<QPointer<DisplayObject>> left = chainOf(from);
    std::vector<QPointer<DisplayObject>> entered = chainOf(object);
    // Out of each object left, the innermost first; into each object entered, the
    // outermost first. Objects on both chains hear neither.
    for (auto& link : left)
        if (link && !inChain(entered, link)) {
            MouseEvent out(MouseEvent::ROLL_OUT, false, point, link->globalToLocal(point), down_);
            out.relatedObject = to;
            link->dispatchEvent(out);
        }
    for (auto it = entered.rbegin(); it != entered.rend(); ++it)
        if (*it && !inChain(left, *it)) {
            MouseEvent over(MouseEvent::ROLL_OVER, false, point, (*it)->globalToLocal(point), down_);
            over.relatedObject = from;
            (*it)->dispatchEvent(over);
        }
}

} // namespace tivora::platform::ui
