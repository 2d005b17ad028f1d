#pragma once

#include <QPointF>
#include <QPointer>
#include <utility>

#include "platform/ui/DisplayObject.h"

namespace tivora::platform::ui {

class Stage;

// Turns the pointer's presses, moves and releases at stage points into the display
// list's events: "mouseDown", "mouseMove" and "mouseUp" on the object under the
// pointer (bubbling); "click" after a "mouseUp" on the object that was pressed; a
// release outside the stage gives no "mouseUp" but "releaseOutside" on the stage;
// "rollOut" and "rollOver" (not bubbling) on the objects the pointer leaves and
// enters whenever the object under it changes, pressed or not; "mouseWheel" on the
// object under the pointer, a step per 120 units of the wheel's angle.
//
// A shield, raised by whoever must follow a press to its end, lets the stage hear
// every move of the pointer: one outside the stage, which no object hears, goes to
// the stage itself while a shield is up. With the stage's capture listeners (events
// for the objects below it) and its own (events for the stage) that is every move
// and release, whatever is under the pointer.
class PointerInput
{
public:
    // Keeps the shield up for as long as it lives.
    class Shield
    {
    public:
        Shield() = default;
        Shield(Shield&& other) noexcept : input_(std::exchange(other.input_, nullptr)) {}
        Shield& operator=(Shield&& other) noexcept;
        Shield(const Shield&) = delete;
        Shield& operator=(const Shield&) = delete;
        ~Shield() { lower(); }

        void lower();
        bool raised() const { return input_ != nullptr; }

    private:
        friend class PointerInput;
        explicit Shield(PointerInput& input) : input_(&input) { ++input.shields_; }
        PointerInput* input_ = nullptr;
    };

    explicit PointerInput(Stage& stage) : stage_(stage) {}

    // Returns the object pressed.
    DisplayObject* press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    // The pointer left the stage without a press.
    void leave();
    // The wheel turned by `angle` units (positive away from the user). Turns that do
    // not make a whole step yet add up.
    void wheel(QPointF point, int angle);

    Shield raiseShield() { return Shield(*this); }
    bool shielded() const { return shields_ > 0; }

    bool pressed() const { return down_; }
    DisplayObject* pressedObject() const { return pressed_; }
    DisplayObject* objectUnderPointer() const { return over_; }

private:
    bool onStage(QPointF point) const;
    void send(DisplayObject& target, const char* type, bool bubbles, QPointF point);
    void rollTo(DisplayObject* object, QPointF point);

    Stage& stage_;
    QPointer<DisplayObject> pressed_;
    QPointer<DisplayObject> over_;
    bool down_ = false;
    int shields_ = 0;
    int wheelAngle_ = 0;
};

} // namespace tivora::platform::ui
