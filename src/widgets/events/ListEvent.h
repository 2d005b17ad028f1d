#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/events/Event.h"

namespace tivora::platform::ui {
class IRenderer;
} // namespace tivora::platform::ui

namespace tivora::widgets {

// An event of the pick lists about one of their items: the flow list sends "change" on
// every tap on a row, with the item, its position, the row and the row's mark.
class ListEvent : public platform::events::Event
{
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ADD = "addItem";
    static constexpr const char* EDIT = "editItem";
    static constexpr const char* SAVE = "saveItem";
    static constexpr const char* REMOVE = "removeItem";

    explicit ListEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    std::any data;
    std::any newValue;
    platform::ui::IRenderer* renderer = nullptr;
    bool selected = false;
    int index = -1;
    std::vector<std::any> items;
};

} // namespace tivora::widgets
