#pragma once

#include <QPointF>
#include <QPointer>

#include "platform/events/Event.h"
#include "platform/ui/DisplayObject.h"

namespace tivora::platform::ui {

// Pointer input (the mouse, or the first finger on a touch screen), at a point of
// the stage. The hit object's coordinates of the point are `localX`, `localY`. A
// turn of the mouse wheel is "mouseWheel" (bubbling) with `delta` whole steps,
// positive away from the user (up or left), negative toward the user (down or
// right); "mouseWheelChanging" is the cancelable notice a scroller makes of it
// before it scrolls.
class MouseEvent : public events::Event
{
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    // On the stage, when a press ends outside it.
    static constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";
    static constexpr const char* MOUSE_WHEEL_CHANGING = "mouseWheelChanging";

    MouseEvent(std::string type, bool bubbles, QPointF stagePoint, QPointF localPoint, bool buttonDown,
               bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), stageX(stagePoint.x()), stageY(stagePoint.y()),
          localX(localPoint.x()), localY(localPoint.y()), buttonDown(buttonDown)
    {}

    double stageX;
    double stageY;
    double localX;
    double localY;
    bool buttonDown;
    // Steps of a wheel turn.
    int delta = 0;
    // Set by whoever takes the press for itself, so that controls around it leave it.
    bool handled = false;
    // The object the pointer came from (roll over) or went to (roll out).
    QPointer<DisplayObject> relatedObject;

    QPointF stagePoint() const { return {stageX, stageY}; }
};

} // namespace tivora::platform::ui
