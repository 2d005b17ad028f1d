#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::maps::ui {

// The screens other than the task lists, and their presenters: the menu presenter,
// shared by the main menu and the sub-menus, takes the menu model's rows, the Inbox
// list (which makes the add button's new task) and the current section, in that order,
// when it is built. The screens' own lists come with the screens.
class InjectionEventMap : public platform::maps::EventMap
{
public:
    InjectionEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);
};

} // namespace tivora::maps::ui
