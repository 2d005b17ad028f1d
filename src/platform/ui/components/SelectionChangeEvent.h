#pragma once

#include "platform/events/Event.h"

namespace tivora::platform::ui {

// The user changed a list's selection: "change" (not bubbling), with the index
// selected before (-1: none) and the one selected now.
class SelectionChangeEvent : public events::Event
{
public:
    static constexpr const char* CHANGE = "change";

    SelectionChangeEvent(int oldIndex, int newIndex) : Event(CHANGE), oldIndex(oldIndex), newIndex(newIndex) {}

    int oldIndex;
    int newIndex;
};

} // namespace tivora::platform::ui
