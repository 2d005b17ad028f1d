#pragma once

#include <QGraphicsEffect>
#include <QImage>

#include "platform/ui/DisplayObject.h"
#include "platform/ui/FilterChain.h"

namespace tivora::platform::ui {

// The one effect of a display object with filters or a cached picture: it renders the
// object with its children, runs the filters and keeps the result until the object's
// pixels or the filters change (a move alone keeps it), and lays it over what lies
// under it with the object's blend mode. Where nothing of the object shows, it
// renders nothing.
class FilterEffect final : public QGraphicsEffect
{
public:
    explicit FilterEffect(const QGraphicsItem& owner) : owner_(owner) {}

    void setFilters(FilterList filters);
    void setBlendMode(BlendMode mode);
    // How many times the filters ran: a measure for the cache.
    int renders() const { return renders_; }

    QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    const QGraphicsItem& owner_;
    FilterList filters_;
    BlendMode blendMode_ = BlendMode::Normal;
    QMargins reach_;
    qint64 sourceKey_ = 0;
    QPoint sourceOffset_;
    bool stale_ = true;
    PlacedImage result_;
    int renders_ = 0;
};

} // namespace tivora::platform::ui
