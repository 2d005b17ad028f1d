/*
 * Covers a menu row while it is pressed. A mouse down arms a watch on the stage, and the finger
 * going up, or a new item arriving, ends the press; both changes go through updateBackground(),
 * which replaces the base class's selected background.
 */
#include "ui/renderers/MobileMenuRenderer.h"

#include <cmath>

#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"

namespace tivora::ui::renderers {

MobileMenuRenderer::MobileMenuRenderer() = default;

MobileMenuRenderer::~MobileMenuRenderer() = default;

void MobileMenuRenderer::createChildren()
{
    presses_ = listen(platform::ui::MouseEvent::MOUSE_DOWN, [this](platform::events::Event&) { press(); });
    MenuRenderer::createChildren();
}

void MobileMenuRenderer::press()
{
    platform::ui::Stage* on = stage();
    // Without a stage the lift could not be watched, so no press begins.
    if (!on)
        return;
    fingerUp_.arm(*on, [this](platform::ui::MouseEvent&) { release(); });
    pressed_ = true;
    updateBackground();
}

void MobileMenuRenderer::release()
{
    fingerUp_.disarm();
    if (!pressed_ && !cover_)
        return;
    // Changed before the call, because updateBackground() decides by this flag whether to remove
    // the cover.
    pressed_ = false;
    updateBackground();
}

void MobileMenuRenderer::updateBackground()
{
    if (!pressed_) {
        if (cover_)
            removeChild(cover_.data());
        cover_ = nullptr;
        return;
    }
    if (!cover_) {
        auto made = std::make_unique<platform::ui::Shape>();
        made->setMouseEnabled(false);
        cover_ = addChild(std::move(made));
    }
    const double width = std::isnan(layoutWidth()) ? 0 : layoutWidth();
    const double height = std::isnan(layoutHeight()) ? 0 : layoutHeight();
    // A cover still there from an earlier press is reused, so its old rectangle must go first or
    // the two would add up.
    cover_->graphics().clear();
    cover_->graphics().beginFill(0x000000, COVER_ALPHA);
    cover_->graphics().drawRect(0, 0, width, height);
    cover_->graphics().endFill();
}

} // namespace tivora::ui::renderers
