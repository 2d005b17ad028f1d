#pragma once

#include <QPointer>
#include <string>

#include "platform/events/Event.h"
#include "platform/ui/DisplayObject.h"

namespace tivora::platform::ui {

// How touch-scrolling components agree on which of them takes a drag. Each notice
// bubbles from the pressed object and names the component that wants the drag as
// `relatedObject`: "touchInteractionStarting" (cancelable: a component on the way
// that must keep the drag prevents it), then "touchInteractionStart" (the others
// stop watching the press), and "touchInteractionEnd" when the interaction is over.
class TouchInteractionEvent : public events::Event
{
public:
    static constexpr const char* TOUCH_INTERACTION_STARTING = "touchInteractionStarting";
    static constexpr const char* TOUCH_INTERACTION_START = "touchInteractionStart";
    static constexpr const char* TOUCH_INTERACTION_END = "touchInteractionEnd";
    // The one reason the app's components give.
    static constexpr const char* SCROLL = "scroll";

    TouchInteractionEvent(std::string type, DisplayObject* relatedObject, std::string reason = SCROLL)
        : Event(type, true, type == TOUCH_INTERACTION_STARTING), relatedObject(relatedObject), reason(std::move(reason))
    {}

    QPointer<DisplayObject> relatedObject;
    std::string reason;
};

} // namespace tivora::platform::ui
