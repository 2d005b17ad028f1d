/*
 * Sizes, places and draws the thumb of a scroll bar from the content size, view size and position
 * that its viewport reports. A new viewport, a reported move and a display pass lead to
 * drawThumb(), which asks thumbRect() for the box and then draws or just moves the shape. Nothing
 * is drawn until createChildren() has made the thumb.
 */
#include "platform/ui/components/ScrollBar.h"

#include <algorithm>

namespace tivora::platform::ui {

ScrollBar::ScrollBar(Direction direction) : direction_(direction)
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

void ScrollBar::setViewport(IViewport* viewport)
{
    viewport_ = viewport;
    viewportMoved();
}

void ScrollBar::viewportMoved()
{
    if (isInitialized())
        drawThumb();
}

void ScrollBar::createChildren()
{
    UIComponent::createChildren();
    thumb_ = addChild(std::make_unique<Shape>());
}

void ScrollBar::measure()
{
    UIComponent::measure();
    double across = thickness() + 2 * margin();
    if (direction_ == Direction::Vertical) {
        setMeasuredWidth(across);
        setMeasuredMinWidth(across);
    } else {
        setMeasuredHeight(across);
        setMeasuredMinHeight(across);
    }
}

void ScrollBar::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // The styles may have changed.
    drawnSize_ = QSizeF();
    // A default QSizeF is (-1, -1), which no visible thumb has, so this call redraws the shape
    // even at an unchanged size.
    drawThumb();
}

QRectF ScrollBar::thumbRect() const
{
    if (!viewport_)
        return {};
    bool vertical = direction_ == Direction::Vertical;
    double content = vertical ? viewport_->contentHeight() : viewport_->contentWidth();
    double view = vertical ? viewport_->viewportHeight() : viewport_->viewportWidth();
    double position = vertical ? viewport_->verticalScrollPosition() : viewport_->horizontalScrollPosition();
    double track = (vertical ? height() : width()) - 2 * margin();
    // Written as a negation so that a NaN size, which fails any comparison, also gives an empty
    // box.
    if (!(content > 0 && view > 0 && track > 0))
        return {};
    double range = std::max(0.0, content - view);
    double length = track * std::min(1.0, view / content);
    // Pulled past an end, the thumb shrinks by the share of the viewport pulled.
    double pulled = position < 0 ? -position : position > range ? position - range : 0;
    double shortest = std::min(track, 3 * thickness());
    // With a track of 100, a view of 100, content of 400 and a thickness of 4, the thumb is 25
    // long. Pulled 50 past an end it halves to 12.5, just above the floor of 12.
    length = std::max(shortest, length * std::max(0.0, 1 - pulled / view));
    double offset = range > 0 ? std::clamp(position, 0.0, range) / range * (track - length) : 0;
    double along = margin() + offset;
    return vertical ? QRectF(margin(), along, thickness(), length) : QRectF(along, margin(), length, thickness());
}

void ScrollBar::drawThumb()
{
    if (!thumb_)
        return;
    QRectF rect = thumbRect();
    thumb_->setVisible(!rect.isEmpty());
    if (rect.isEmpty())
        return;
    if (rect.size() != drawnSize_) {
        drawnSize_ = rect.size();
        Graphics& g = thumb_->graphics();
        g.clear();
        g.beginFill(getStyle("thumbColor").color(0x000000), getStyle("thumbAlpha").number(1));
        g.drawRoundRect(0, 0, rect.width(), rect.height(), thickness());
        g.endFill();
    }
    thumb_->setPos(rect.topLeft());
}

} // namespace tivora::platform::ui
