#include "platform/ui/core/FocusManager.h"

#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::platform::ui {

FocusManager::FocusManager(Stage& stage) : stage_(stage)
{
    stageFocus_ = stage.listen(Stage::FOCUS_CHANGE, [this](events::Event&) { stageFocusChanged(); });
    // Presses on anything below the stage are heard on their way down, before the
    // pressed object; presses on the bare stage at the stage itself.
    pressBelow_ = stage.listenCapture(MouseEvent::MOUSE_DOWN, [this](events::Event& event) { pressed(event); });
    pressOnStage_ = stage.listen(MouseEvent::MOUSE_DOWN, [this](events::Event& event) {
        if (event.target == &stage_)
            pressed(event);
    });
}

UIComponent* FocusManager::focus() const
{
    return focus_;
}

UIComponent* FocusManager::focusableOf(DisplayObject* object)
{
    for (; object; object = object->displayParent())
        if (auto* component = dynamic_cast<UIComponent*>(object); component && component->focusable())
            return component;
    return nullptr;
}

void FocusManager::setFocus(UIComponent* component)
{
    if (component && (!component->focusable() || component->stage() != &stage_))
        component = nullptr;
    if (component == focus_)
        return;
    QPointer<UIComponent> previous = focus_;
    focus_ = component;
    moving_ = true;
    stage_.setFocus(component ? component->focusTarget() : nullptr);
    moving_ = false;
    if (previous) {
        previous->showFocus(false);
        events::Event out(UIComponent::FOCUS_OUT);
        previous->dispatchEvent(out);
    }
    if (focus_ && focus_ == component) {
        if (component->focusEnabled())
            component->showFocus(true);
        events::Event in(UIComponent::FOCUS_IN);
        component->dispatchEvent(in);
    }
}

void FocusManager::stageFocusChanged()
{
    if (moving_)
        return;
    // Qt moved the keyboard (a press into an editor, the window, a widget's own
    // focus chain): the component around it follows.
    setFocus(focusableOf(stage_.focus()));
}

void FocusManager::pressed(events::Event& event)
{
    setFocus(focusableOf(dynamic_cast<DisplayObject*>(event.target)));
}

} // namespace tivora::platform::ui
