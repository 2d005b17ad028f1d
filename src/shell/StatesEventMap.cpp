/*
 * Passes the host's activate and deactivate events on to the global state as awake() and sleep().
 */
#include "shell/StatesEventMap.h"

#include "shell/ApplicationEvent.h"
#include "shell/GlobalStateManager.h"

namespace tivora::shell {

StatesEventMap::StatesEventMap(platform::events::EventDispatcher& dispatcher,
                               platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    on<ApplicationEvent>(ApplicationEvent::ACTIVATE, [this](ApplicationEvent&) {
        // Looked up at each event, not kept, since the state may be registered after this map is
        // built.
        if (auto* state = this->registry().find<GlobalStateManager>())
            state->awake();
    });
    on<ApplicationEvent>(ApplicationEvent::DEACTIVATE, [this](ApplicationEvent&) {
        if (auto* state = this->registry().find<GlobalStateManager>())
            state->sleep();
    });
}

} // namespace tivora::shell
