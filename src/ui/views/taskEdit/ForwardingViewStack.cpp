/*
 * Builds a view stack from a name, a layout and its views, and on setInjected has the shown child
 * itself dispatch LATE_INJECTION.
 */
#include "ui/views/taskEdit/ForwardingViewStack.h"

#include <utility>

#include "events/InjectionEvent.h"

namespace tivora::ui::views {

ForwardingViewStack::ForwardingViewStack(const char* name, std::unique_ptr<layouts::ISimpleLayout> layout, Views views)
{
    setName(name);
    setLayout(std::move(layout));
    setElements(std::move(views));
}

void ForwardingViewStack::setInjected(bool injected)
{
    injected_ = injected;
    Element* shown = selectedElement();
    // A null selection is covered too: casting it gives null, so nothing is dispatched.
    auto* late = dynamic_cast<model::ILateInjection*>(shown);
    if (!late || late->injected())
        return;
    events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
    shown->dispatchEvent(injection);
}

} // namespace tivora::ui::views
