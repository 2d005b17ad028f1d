#pragma once

#include <QPointF>
#include <QPointer>

#include "platform/ui/DisplayObject.h"

namespace tivora::platform::ui {

class Stage;

// Turns the pointer's presses, moves and releases at stage points into the display
// list's events: "mouseDown", "mouseMove" and "mouseUp" on the object under the
// pointer (bubbling); "click" after a "mouseUp" on the object that was pressed; a
// release outside the stage gives no "mouseUp" but "releaseOutside" on the stage;
// "rollOut" and "rollOver" (not bubbling) on the objects the pointer leaves and
// enters whenever the object under it changes, pressed or not.
class PointerInput
{
public:
    explicit PointerInput(Stage& stage) : stage_(stage) {}

    // Returns the object pressed.
    DisplayObject* press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    // The pointer left the stage without a press.
    void leave();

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
};

} // namespace tivora::platform::ui
