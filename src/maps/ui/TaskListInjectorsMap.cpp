#include "maps/ui/TaskListInjectorsMap.h"

#include "events/InjectionEvent.h"

namespace tivora::maps::ui {

TaskListInjectorsMap::TaskListInjectorsMap(platform::events::EventDispatcher& dispatcher,
                                           platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    lateInjections().setNotice(events::InjectionEvent::LATE_INJECTION);
}

} // namespace tivora::maps::ui
