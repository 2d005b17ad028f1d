/*
 * Builds a named stack that starts on its first view and passes two things on to the shown view:
 * injection, as an event that view dispatches, and the active state. A view lacking the matching
 * interface is skipped.
 */
#include "ui/views/taskEdit/LateInjectionStack.h"

#include "events/InjectionEvent.h"

namespace tivora::ui::views {

LateInjectionStack::LateInjectionStack(std::string name, std::unique_ptr<layouts::ISimpleLayout> layout, Views views)
{
    setName(std::move(name));
    setLayout(std::move(layout));
    setElements(std::move(views));
    // Selected after the elements are set, so that index 0 can exist.
    setSelectedIndex(0);
}

LateInjectionStack::~LateInjectionStack() = default;

void LateInjectionStack::setInjected(bool injected)
{
    injected_ = injected;
    auto* shown = dynamic_cast<model::ILateInjection*>(selectedElement());
    if (!injected_ || !shown || shown->injected())
        return;
    events::InjectionEvent injection;
    selectedElement()->dispatchEvent(injection);
}

void LateInjectionStack::setActive(bool active)
{
    if (auto* shown = dynamic_cast<layouts::IActiveView*>(selectedElement()))
        shown->setActive(active);
}

} // namespace tivora::ui::views
