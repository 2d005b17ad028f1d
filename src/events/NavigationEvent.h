#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/Event.h"
#include "ui/model/Section.h"

namespace tivora::events {

// A request to go somewhere, to go back, to switch the menu, or to count a section.
class NavigationEvent : public platform::events::Event
{
public:
    static constexpr const char* GO_TO = "NavigationEvent.GO_TO";
    static constexpr const char* GET_STATS = "NavigationEvent.GET_STATS";
    static constexpr const char* GO_BACK = "NavigationEvent.GO_BACK";
    static constexpr const char* GO_SEARCH = "NavigationEvent.GO_SEARCH";
    static constexpr const char* SWITCH_MENU = "NavigationEvent.SWITCH_MENU";

    // With a screen id the target is a new section of that id and no item.
    explicit NavigationEvent(std::string type, bool bubbles = false, bool cancelable = false,
                             std::optional<std::string> screenId = std::nullopt)
        : Event(std::move(type), bubbles, cancelable)
    {
        if (screenId)
            section = std::make_shared<ui::Section>(std::move(screenId));
    }

    // The target, or the section to count.
    std::shared_ptr<ui::Section> section;
    // The hardware key event that led here, if any.
    std::any data;
};

} // namespace tivora::events
