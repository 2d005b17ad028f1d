#include "platform/ui/FilterEffect.h"

#include <QGraphicsItem>
#include <QPainter>
#include <cmath>

namespace tivora::platform::ui {

void FilterEffect::setFilters(FilterList filters)
{
    filters_ = std::move(filters);
    reach_ = FilterChain::reach(filters_);
    stale_ = true;
    updateBoundingRect();
    update();
}

void FilterEffect::setBlendMode(BlendMode mode)
{
    if (mode == blendMode_)
        return;
    blendMode_ = mode;
    update();
}

QRectF FilterEffect::boundingRectFor(const QRectF& rect) const
{
    // The reach is in the stage's pixels; the rectangle is in the object's units, so
    // a small scale needs a wider margin.
    double scale = 1;
    QTransform toScene = owner_.sceneTransform();
    double smallest = std::min(std::hypot(toScene.m11(), toScene.m12()), std::hypot(toScene.m21(), toScene.m22()));
    if (smallest > 0.0001)
        scale = 1.0 / smallest;
    return rect.adjusted(-reach_.left() * scale, -reach_.top() * scale, reach_.right() * scale,
                         reach_.bottom() * scale);
}

void FilterEffect::draw(QPainter* painter)
{
    // An object of which nothing shows where the painter paints (a row scrolled out
    // of its list) is neither rendered nor kept: a long list keeps the pictures of the
    // rows in view only.
    QRectF painted = painter->hasClipping() ? painter->clipBoundingRect()
                                            : painter->worldTransform().inverted().mapRect(QRectF(painter->viewport()));
    if (!painted.intersects(boundingRectFor(sourceBoundingRect(Qt::LogicalCoordinates))))
        return;
    QPoint offset;
    QPixmap pixels = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixels.isNull())
        return;
    // The source keeps its picture while only the position changes; so does this.
    if (stale_ || pixels.cacheKey() != sourceKey_) {
        result_ = filters_.empty() ? PlacedImage{pixels.toImage(), QPoint()}
                                   : FilterChain::apply(PlacedImage{pixels.toImage(), QPoint()}, filters_);
        sourceKey_ = pixels.cacheKey();
        stale_ = false;
        ++renders_;
    }
    QTransform restore = painter->worldTransform();
    QPainter::CompositionMode composition = painter->compositionMode();
    painter->setWorldTransform(QTransform());
    if (blendMode_ == BlendMode::Add)
        painter->setCompositionMode(QPainter::CompositionMode_Plus);
    painter->drawImage(offset + result_.origin, result_.image);
    painter->setCompositionMode(composition);
    painter->setWorldTransform(restore);
}

} // namespace tivora::platform::ui
