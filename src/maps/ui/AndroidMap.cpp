/*
 * Makes the hardware key handling available and keeps it in step with the global state. The
 * constructor only registers a factory, an injector and a start-up handler.
 */
#include "maps/ui/AndroidMap.h"

#include "shell/ApplicationEvent.h"
#include "shell/GlobalStateManager.h"
#include "shell/ui/SystemEventManager.h"

namespace tivora::maps::ui {

using shell::GlobalStateManager;
using shell::ui::SystemEventManager;

AndroidMap::AndroidMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
                       platform::ui::Stage& stage)
    : EventMap(dispatcher, registry)
{
    // The factory runs after this constructor returns and holds the dispatcher and the stage by
    // reference, so both must still exist then.
    registry.provide<SystemEventManager>([&dispatcher, &stage](platform::maps::InstanceRegistry&) {
        return std::make_shared<SystemEventManager>(dispatcher, stage);
    });
    injectInto<SystemEventManager>([this](SystemEventManager& keys) {
        auto& state = get<GlobalStateManager>();
        // Both values are tied to the section event: a new back-key flag reaches the keys when a
        // section change is announced.
        follow(
            state, GlobalStateManager::CURRENT_SECTION_CHANGED, [&state] { return state.currentSection(); },
            [&keys](auto section) { keys.setCurrentSection(std::move(section)); });
        follow(
            state, GlobalStateManager::CURRENT_SECTION_CHANGED, [&state] { return state.exitApplicationOnBackKey(); },
            [&keys](bool exit) { keys.setExitApplicationOnBackKey(exit); });
    });
    on<shell::ApplicationEvent>(shell::ApplicationEvent::APPLICATION_COMPLETE, [this](shell::ApplicationEvent&) {
        // `this->` is needed: a bare `registry` would name the constructor's parameter, which this
        // lambda does not capture.
        if (this->registry().find<GlobalStateManager>())
            get<SystemEventManager>().addAndroidListeners();
    });
}

} // namespace tivora::maps::ui
