#include "ui/views/taskEdit/ForwardingViewStack.h"

#include <utility>

#include "events/InjectionEvent.h"

namespace tivora::ui::views {

ForwardingViewStack::ForwardingViewStack(std::string name, std::unique_ptr<layouts::ISimpleLayout> layout, Views views)
{
    setName(std::move(name));
    setLayout(std::move(layout));
    setElements(std::move(views));
    setSelectedIndex(0);
}

ForwardingViewStack::~ForwardingViewStack() = default;

void ForwardingViewStack::setInjected(bool injected)
{
    injected_ = injected;
    Element* shown = selectedElement();
    auto* late = dynamic_cast<model::ILateInjection*>(shown);
    if (!injected_ || !late || late->injected())
        return;
    events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
    shown->dispatchEvent(injection);
}

void ForwardingViewStack::setActive(bool active)
{
    if (auto* shown = dynamic_cast<layouts::IActiveView*>(selectedElement()))
        shown->setActive(active);
}

} // namespace tivora::ui::views
