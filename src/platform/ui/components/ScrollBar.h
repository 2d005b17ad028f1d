#pragma once

#include <QPointer>
#include <QSizeF>

#include "platform/ui/Shape.h"
#include "platform/ui/components/IViewport.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::platform::ui {

// A thin bar along one edge of a scroller that shows which part of its viewport's
// content is in view: a rounded thumb as long as the viewport's share of the track,
// placed by the scroll position, and shorter while the content is pulled past an
// end. The scroller points it at its viewport and tells it whenever it moves the
// positions; it takes no presses.
//
// Styles: "thumbColor", "thumbAlpha" (1), "thumbThickness" (4), "thumbMargin" (the
// room between the thumb and the bar's edges, 0).
class ScrollBar : public UIComponent
{
    TIVORA_STYLE_TYPE(ScrollBar, UIComponent)

public:
    enum class Direction { Horizontal, Vertical };

    explicit ScrollBar(Direction direction);

    Direction direction() const { return direction_; }
    IViewport* viewport() const { return viewport_; }
    // None releases the bar. The viewport outlives the pointing.
    void setViewport(IViewport* viewport);
    // The viewport's positions or content changed: the thumb is drawn again at once.
    void viewportMoved();

    // The bar's own visibility, whatever its parents'.
    bool shown() const { return isVisibleTo(parentItem()); }

    // The thumb's box in the bar's coordinates; empty when there is nothing to show.
    QRectF thumbRect() const;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void drawThumb();
    double thickness() const { return getStyle("thumbThickness").number(4); }
    double margin() const { return getStyle("thumbMargin").number(0); }

    Direction direction_;
    IViewport* viewport_ = nullptr;
    // Drawn again only when its size changes: a scroll only moves it.
    QPointer<Shape> thumb_;
    QSizeF drawnSize_;
};

} // namespace tivora::platform::ui
