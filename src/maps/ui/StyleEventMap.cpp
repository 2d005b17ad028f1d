/*
 * Prepares screen quality and styles once, on the pre-initialize event.
 */
#include "maps/ui/StyleEventMap.h"

#include "shell/ApplicationEvent.h"
#include "shell/ui/ScreenQualityManager.h"

namespace tivora::maps::ui {

StyleEventMap::StyleEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
                             platform::ui::Stage& stage, StyleSet registerStyleSet)
    : EventMap(dispatcher, registry)
{
    on<shell::ApplicationEvent>(
        shell::ApplicationEvent::PREINITIALIZE,
        [this, &stage, registerStyleSet = std::move(registerStyleSet)](shell::ApplicationEvent&) {
            // The registered manager doubles as the "already done" mark: a repeated event changes
            // nothing and does not register the styles twice.
            if (this->registry().find<shell::ui::ScreenQualityManager>())
                return;
            this->registry().put(std::make_shared<shell::ui::ScreenQualityManager>(stage));
            // Calling an empty std::function would throw, hence the test.
            if (registerStyleSet)
                registerStyleSet();
        });
}

} // namespace tivora::maps::ui
