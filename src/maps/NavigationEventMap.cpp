#include "maps/NavigationEventMap.h"

#include "events/NavigationEvent.h"
#include "shell/GlobalStateManager.h"

namespace tivora::maps {

namespace {

using events::NavigationEvent;
using shell::GlobalStateManager;

} // namespace

NavigationEventMap::NavigationEventMap(platform::events::EventDispatcher& dispatcher,
                                       platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    on<NavigationEvent>(NavigationEvent::GO_TO,
                        [this](NavigationEvent& event) { get<GlobalStateManager>().sectionChanged(event.section); });
    on<NavigationEvent>(NavigationEvent::GO_BACK, [this](NavigationEvent&) { get<GlobalStateManager>().goBack(); });
    on<NavigationEvent>(NavigationEvent::SWITCH_MENU, [this](NavigationEvent& event) {
        if (event.section && event.section->id())
            get<GlobalStateManager>().updateMenuState(*event.section->id());
    });
}

} // namespace tivora::maps
