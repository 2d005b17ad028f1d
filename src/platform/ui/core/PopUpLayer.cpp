/*
 * Keeps the framework's popups as children of one stage layer and tells them about presses and
 * wheel turns outside them. Each of the two pointer events is listened to twice on the stage, in
 * the capture phase and at the target, and both routes end in pointerDown, which sends a notice to
 * the popups that do not contain the target. The layer's child list is the sole record of which
 * popups are up, so the stage must outlive this object.
 */
#include "platform/ui/core/PopUpLayer.h"

#include <QPointer>

#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

PopUpLayer::PopUpLayer(Stage& stage) : stage_(stage)
{
    // The capture phase hears presses on everything below the stage before their
    // targets do; the stage's own listener hears a press on the bare stage.
    for (auto [type, notice] : {std::pair{MouseEvent::MOUSE_DOWN, MOUSE_DOWN_OUTSIDE},
                                std::pair{MouseEvent::MOUSE_WHEEL, MOUSE_WHEEL_OUTSIDE}}) {
        // A plain copy for the lambdas to capture, in place of the structured binding; it points
        // to one of the class's constant strings.
        const char* announced = notice;
        auto heard = [this, announced](events::Event& event) { pointerDown(event, announced); };
        listeners_.push_back(stage_.listenCapture(type, heard));
        listeners_.push_back(stage_.listen(type, [this, announced](events::Event& event) {
            // The stage's own listener also hears events bubbling up from below, which the capture
            // listener has already announced. Without this check a popup would get the notice
            // twice for one press.
            if (event.eventPhase == events::Event::Phase::AtTarget)
                pointerDown(event, announced);
        }));
    }
}

PopUpLayer::~PopUpLayer() = default;

DisplayObject* PopUpLayer::addPopUp(std::unique_ptr<DisplayObject> popup)
{
    return stage_.frameworkPopups().addChild(std::move(popup));
}

void PopUpLayer::bringToFront(DisplayObject& popup)
{
    if (holds(popup))
        stage_.frameworkPopups().setChildIndex(&popup, stage_.frameworkPopups().numChildren() - 1);
}

std::unique_ptr<DisplayObject> PopUpLayer::removePopUp(DisplayObject& popup)
{
    return stage_.frameworkPopups().removeChild(&popup);
}

bool PopUpLayer::holds(const DisplayObject& popup) const
{
    return popup.displayParent() == &stage_.frameworkPopups();
}

// The same path serves both notices; `notice` is the type of the event sent on. A target that is
// no display object counts as outside every popup.
void PopUpLayer::pointerDown(events::Event& event, const char* notice)
{
    auto& pointer = events::as<MouseEvent>(event);
    auto* target = dynamic_cast<DisplayObject*>(event.target);
    DisplayObject& layer = stage_.frameworkPopups();
    // A popup may close itself, and so leave the layer, while it hears the notice.
    std::vector<QPointer<DisplayObject>> popups;
    for (int i = 0; i < layer.numChildren(); ++i)
        popups.emplace_back(layer.getChildAt(i));
    for (const QPointer<DisplayObject>& popup : popups) {
        // Checked again for each popup just before its notice, because a handler of an earlier one
        // may have destroyed it or taken it off the layer.
        if (!popup || !holds(*popup) || (target && popup->containsObject(target)))
            continue;
        // The stage point stays the same for each popup while the local point is worked out in
        // that popup's own coordinates.
        MouseEvent outside(notice, false, pointer.stagePoint(), popup->globalToLocal(pointer.stagePoint()),
                           pointer.buttonDown);
        outside.delta = pointer.delta;
        popup->dispatchEvent(outside);
    }
}

} // namespace tivora::platform::ui
