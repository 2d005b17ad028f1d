/*
 * Names an empty main view and makes it dispatch the late injection request on itself once its
 * creation completes.
 */
#include "shell/ui/PlaceholderMain.h"

#include "events/InjectionEvent.h"

namespace tivora::shell::ui {

PlaceholderMain::PlaceholderMain()
{
    setName(NAME);
    created_ = listen(CREATION_COMPLETE, [this](platform::events::Event&) {
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        dispatchEvent(injection);
    });
}

} // namespace tivora::shell::ui
