/*
 * Builds a control's look from its "skinClass" style, keeps that skin as the bottom child and
 * reports the skin's named parts to the control. createChildren attaches the first skin, and
 * styleChanged swaps it when the style names another class. A change of state only raises a flag;
 * commitProperties then computes the state and hands it to the skin. Measuring and layout follow
 * the skin.
 */
#include "platform/ui/components/SkinnableComponent.h"

#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

SkinnableComponent::~SkinnableComponent()
{
    // The skin goes with the children; the control must not be told of its parts.
    if (skin_)
        skin_->setHostComponent(nullptr);
    skin_ = nullptr;
}

void SkinnableComponent::invalidateSkinState()
{
    skinStateInvalid_ = true;
    invalidateProperties();
}

std::string SkinnableComponent::getCurrentSkinState() const
{
    return enabled() ? "normal" : "disabled";
}

void SkinnableComponent::skinPartFound(const std::string&, DisplayObject&) {}

void SkinnableComponent::skinPartLost(const std::string&, DisplayObject&) {}

void SkinnableComponent::setEnabled(bool enabled)
{
    UIComponent::setEnabled(enabled);
    invalidateSkinState();
}

void SkinnableComponent::createChildren()
{
    UIComponent::createChildren();
    attachSkin();
}

void SkinnableComponent::attachSkin()
{
    const ClassReference* skinClass = getStyle("skinClass").classReference();
    if (!skinClass)
        return;
    std::unique_ptr<Skin> made = skinClass->createAs<Skin>();
    if (!made)
        return;
    skinClass_ = skinClass->name();
    // Host and style name are set before addChildAt, because the skin makes its children while it
    // is being added.
    made->setHostComponent(this);
    made->setStyleName(StyleName(static_cast<const IStyleClient*>(this)));
    // Added under this control, the skin makes its children at once.
    skin_ = addChildAt(std::move(made), 0);
    for (const char* name : SKIN_PARTS)
        if (DisplayObject* part = skin_->part(name))
            skinPartFound(name, *part);
    skinAttached();
    // A new skin has been given no state yet, so a pass is requested even if the control's own
    // state stays the same.
    invalidateSkinState();
    invalidateSize();
    invalidateDisplayList();
}

void SkinnableComponent::detachSkin()
{
    if (!skin_)
        return;
    // Parts are reported lost while they still sit in the skin, so an override can take its
    // content out of them first.
    skinDetaching();
    for (const char* name : SKIN_PARTS)
        if (DisplayObject* part = skin_->part(name))
            skinPartLost(name, *part);
    Skin* leaving = std::exchange(skin_, nullptr);
    leaving->setHostComponent(nullptr);
    removeChild(leaving);
    skinClass_.clear();
}

void SkinnableComponent::styleChanged(std::string_view name)
{
    UIComponent::styleChanged(name);
    if (!isInitialized() || !(name.empty() || name == "skinClass" || name == "styleName"))
        return;
    const ClassReference* skinClass = getStyle("skinClass").classReference();
    std::string wanted = skinClass ? skinClass->name() : std::string();
    // An empty name means no class. If a class was named but no skin could be made, skinClass_
    // stays empty, so the names differ and the next style change tries again.
    if (wanted == skinClass_ && (skin_ != nullptr) == !wanted.empty())
        return;
    detachSkin();
    attachSkin();
}

void SkinnableComponent::commitProperties()
{
    UIComponent::commitProperties();
    if (!skinStateInvalid_)
        return;
    // Cleared before the work below, so an invalidation raised during it is kept for the next
    // pass.
    skinStateInvalid_ = false;
    std::string state = getCurrentSkinState();
    if (state != skinState_) {
        skinState_ = state;
        // The state's pseudo-selectors apply from now on.
        regenerateStyleCache(true);
    }
    if (skin_)
        skin_->setCurrentState(state);
}

void SkinnableComponent::measure()
{
    UIComponent::measure();
    if (!skin_)
        return;
    setMeasuredWidth(skin_->getPreferredBoundsWidth());
    setMeasuredHeight(skin_->getPreferredBoundsHeight());
    setMeasuredMinWidth(skin_->getMinBoundsWidth());
    setMeasuredMinHeight(skin_->getMinBoundsHeight());
}

void SkinnableComponent::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    if (!skin_)
        return;
    skin_->setLayoutBoundsSize(width, height);
    skin_->setLayoutBoundsPosition(0, 0);
}

} // namespace tivora::platform::ui
