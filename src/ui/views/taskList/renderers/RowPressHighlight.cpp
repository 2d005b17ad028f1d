/*
 * Turns a mouse press on the row into a coloured rectangle that lasts until the finger-up watch
 * reports the release. Both handlers set mouseCaptured_ first and then call updateBackground,
 * which draws or clears by that flag and the last size given.
 */
#include "ui/views/taskList/renderers/RowPressHighlight.h"

#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"

namespace tivora::ui::views {

RowPressHighlight::RowPressHighlight(platform::ui::DisplayObject& row) : row_(row)
{
    press_ =
        row_.listen(platform::ui::MouseEvent::MOUSE_DOWN, [this](platform::events::Event&) { mouseDownHandler(); });
}

void RowPressHighlight::setSize(double width, double height)
{
    width_ = width;
    height_ = height;
    updateBackground();
}

void RowPressHighlight::mouseDownHandler()
{
    // Without a stage the release could not be watched, so the press is ignored.
    platform::ui::Stage* stage = row_.stage();
    if (!stage)
        return;
    mouseCaptured_ = true;
    fingerUp_.arm(*stage, [this](platform::ui::MouseEvent&) { mouseUpHandler(); });
    updateBackground();
}

void RowPressHighlight::mouseUpHandler()
{
    fingerUp_.disarm();
    mouseCaptured_ = false;
    updateBackground();
}

void RowPressHighlight::updateBackground()
{
    if (!mouseCaptured_) {
        // The shape stays in the row, emptied, for the next press.
        if (fill_)
            fill_->graphics().clear();
        return;
    }
    if (!fill_) {
        auto shape = std::make_unique<platform::ui::Shape>();
        shape->setMouseEnabled(false);
        // Index 0 puts the fill beneath the row's other children.
        fill_ = row_.addChildAt(std::move(shape), 0);
    }
    platform::ui::Graphics& graphics = fill_->graphics();
    graphics.clear();
    graphics.beginFill(PRESSED_COLOR, 1);
    graphics.drawRect(0, 0, width_, height_);
    graphics.endFill();
}

} // namespace tivora::ui::views
