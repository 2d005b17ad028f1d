#pragma once

#include "platform/maps/EventMap.h"

namespace tivora::maps::ui {

// The task-list screens and their presenters, and the injection settings of the whole
// app: from its creation on, "lateInjection" is the one notice on which a view is
// given its data, for every map. The screens' lists come with the screens.
class TaskListInjectorsMap : public platform::maps::EventMap
{
public:
    TaskListInjectorsMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);
};

} // namespace tivora::maps::ui
