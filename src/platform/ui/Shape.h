#pragma once

#include "platform/ui/DisplayObject.h"
#include "platform/ui/Graphics.h"

namespace tivora::platform::ui {

// A display object that shows vector drawing. It is never the target of pointer
// input itself: a press on it goes to its parent.
class Shape : public DisplayObject
{
public:
    Shape();

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    QRectF contentRect() const override { return graphics_.bounds(); }
    void paintContent(QPainter& painter) const override { graphics_.paint(painter); }

protected:
    bool hitsContent(QPointF point) const override { return graphics_.hits(point); }

private:
    Graphics graphics_;
};

} // namespace tivora::platform::ui
