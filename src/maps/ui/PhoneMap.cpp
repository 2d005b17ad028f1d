/*
 * Turns navigation and popup requests into calls on the tracker and the popup layer. Each handler
 * fetches its service when the event arrives, so the factories registered first run no earlier
 * than the first request that needs them.
 */
#include "maps/ui/PhoneMap.h"

#include "events/NavigationEvent.h"
#include "events/PopupEvent.h"
#include "shell/ui/PopupManager.h"

namespace tivora::maps::ui {

using events::NavigationEvent;
using events::PopupEvent;
using shell::TrackingManager;
using shell::ui::PopupManager;

PhoneMap::PhoneMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
                   platform::ui::Stage& stage, Root root, Tracking tracking)
    : EventMap(dispatcher, registry)
{
    // `root` is called when the factory runs, not now, so it can return content created later; an
    // empty `root` yields a null view.
    registry.provide<PopupManager>([&stage, root](platform::maps::InstanceRegistry&) {
        return std::make_shared<PopupManager>(stage, root ? root() : nullptr);
    });
    // `root` is copied because both factories need it, while `tracking` has this single user and
    // is moved.
    registry.provide<TrackingManager>([root, tracking = std::move(tracking)](platform::maps::InstanceRegistry&) {
        return std::make_shared<TrackingManager>(root ? root() : nullptr, tracking.formFactor, tracking.properties,
                                                 tracking.trackers);
    });
    on<NavigationEvent>(NavigationEvent::GO_TO,
                        [this](NavigationEvent& event) { get<TrackingManager>().trackNavigation(event.section); });
    on<NavigationEvent>(NavigationEvent::GO_BACK, [this](NavigationEvent&) { get<TrackingManager>().trackBack(); });
    on<PopupEvent>(PopupEvent::OPEN, [this](PopupEvent& event) { get<PopupManager>().open(event); });
    on<PopupEvent>(PopupEvent::CLOSE, [this](PopupEvent& event) { get<PopupManager>().close(event); });
}

} // namespace tivora::maps::ui
