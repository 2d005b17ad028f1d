/*
 * Lays an error marker over an input and reports when its error callout is to show or hide.
 * setTarget first tries to build the marker and then listens to the input's error text; from then
 * on text changes and taps both end in announce. Sizes and positions are taken from the target
 * during that one build, so the target needs its size before it is set.
 */
#include "skins/InputErrorSkin.h"

#include "core/ElementSizing.h"
#include "core/StyledElements.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Shape.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::skins {

using platform::ui::DisplayObject;
using platform::ui::UIComponent;

InputErrorSkin::InputErrorSkin()
{
    setName("errorSkin");
    // The marker is seen; only its tap area takes presses.
    setMouseEnabled(false);
}

InputErrorSkin::~InputErrorSkin() = default;

void InputErrorSkin::setTarget(UIComponent* target)
{
    target_ = target;
    // Dropped before the null check, so clearing the target also ends the listening to the former
    // one.
    errorChanges_.reset();
    if (!target_)
        return;
    layout();
    errorChanges_ =
        target_->listen(UIComponent::ERROR_STRING_CHANGED, [this](platform::events::Event&) { errorStringChanged(); });
}

void InputErrorSkin::layout()
{
    // Built once, for the size the control has when it comes.
    if (built_ || !target_ || target_->width() == 0 || target_->height() == 0)
        return;
    // Set only past the size check: a target without a size leaves it false, and a later setTarget
    // can still build the marker.
    built_ = true;
    createChildren();
    updateDisplayList(target_->width(), target_->height());
}

void InputErrorSkin::createChildren()
{
    if (std::unique_ptr<DisplayObject> made = core::StyledElements::make(target_->getStyle("backgroundErrorSkin"),
                                                                         target_->getStyle("backgroundErrorSlices"))) {
        // The holder shuts out the mouse for itself and its children, so the background takes no
        // presses meant for the input under it.
        auto holder = std::make_unique<DisplayObject>();
        holder->setMouseEnabled(false);
        holder->setMouseChildren(false);
        background_ = holder->addChild(std::move(made));
        addChild(std::move(holder));
    }
    if (std::unique_ptr<DisplayObject> made = core::StyledElements::make(target_->getStyle("iconErrorSkin"), {}, false))
        icon_ = addChild(std::move(made));

    auto tapArea = std::make_unique<DisplayObject>();
    tapArea->setName("errorTapArea");
    auto strip = std::make_unique<platform::ui::Shape>();
    strip->graphics().beginFill(0xFFFFFF, 0);
    // On an input 300 wide the strip runs from 260 to 300, over the full height; its fill has
    // alpha 0, so it is not seen.
    strip->graphics().drawRect(target_->width() - TAP_WIDTH, 0, TAP_WIDTH, target_->height());
    strip->graphics().endFill();
    tapArea->addChild(std::move(strip));
    transparentHitArea_ = addChild(std::move(tapArea));
    taps_ = transparentHitArea_->listen(platform::ui::MouseEvent::CLICK,
                                        [this](platform::events::Event&) { announce(SHOW_ERROR); });
}

void InputErrorSkin::updateDisplayList(double width, double height)
{
    if (background_)
        core::setElementSize(*background_, width, height);
    // An icon of 20 by 20 in an input of 300 by 50 goes to x 300 - 60 = 240 and y 15, which leaves
    // twice its width free on the right.
    if (icon_)
        icon_->setPos(width - 3 * icon_->width(), (height - icon_->height()) / 2);
}

void InputErrorSkin::errorStringChanged()
{
    // A target that is gone counts as one without an error text and leads to HIDE_ERROR.
    announce(target_ && !target_->errorString().isEmpty() ? SHOW_ERROR : HIDE_ERROR);
}

void InputErrorSkin::announce(const char* type)
{
    platform::events::Event event(type, true);
    dispatchEvent(event);
}

} // namespace tivora::skins
