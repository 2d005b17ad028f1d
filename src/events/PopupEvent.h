#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "model/constants/LayoutTypes.h"
#include "platform/events/Event.h"

namespace tivora::events {

// A request to open or close the popup.
class PopupEvent : public platform::events::Event
{
public:
    static constexpr const char* OPEN = "PopupEvent.OPEN";
    static constexpr const char* CLOSE = "PopupEvent.CLOSE";

    explicit PopupEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    // The view to show and the view it is placed in: display objects of the UI layer,
    // which this layer cannot name. The content is a std::shared_ptr of the UI
    // platform's DisplayObject, which the request shares with whoever shows it; that
    // one takes it off the display before letting go of it.
    std::any content;
    std::any parent;
    // Fade in.
    bool effect = true;
    // Offsets of the fixed placement.
    int x = 0;
    int y = 0;
    // Offsets from the centred placement.
    int horizontalCenter = 0;
    int verticalCenter = 0;
    // Milliseconds after which the popup closes itself; 0 for never.
    std::uint32_t autoClose = 0;
    // Place the content in the popup manager's remembered placement area, when known.
    bool useCacheParent = true;
    std::string layoutType = model::LayoutTypes::FIXED;
};

} // namespace tivora::events
