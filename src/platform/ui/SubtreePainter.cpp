/*
 * Paints a display object and its descendants by recursion. Each object saves the painter, sets
 * its transform and opacity, clips, paints its own content and then its children in index order,
 * so that later children cover earlier ones. An object with filters is drawn into an image first,
 * and the filtered image goes to the painter.
 */
#include "platform/ui/SubtreePainter.h"

#include <QPainter>

#include "platform/ui/DisplayObject.h"
#include "platform/ui/FilterChain.h"

namespace tivora::platform::ui {

namespace {

void paintObject(QPainter& painter, const DisplayObject& object, bool root);

void paintContentAndChildren(QPainter& painter, const DisplayObject& object)
{
    if (std::optional<QRectF> clip = object.clipRect())
        painter.setClipRect(*clip, Qt::IntersectClip);
    // Keeps painter changes made by paintContent() from the children. The clip is set before the
    // save, so it holds for them too.
    painter.save();
    object.paintContent(painter);
    painter.restore();
    for (int i = 0; i < object.numChildren(); ++i)
        paintObject(painter, *object.getChildAt(i), false);
}

// Renders the object into a picture of its own, in the painter's pixels, and runs
// its filters on it.
void paintFiltered(QPainter& painter, const DisplayObject& object)
{
    // The layer covers the object's bounds in device pixels, rounded outwards: from x 10.4 to 30.4
    // it runs from 10 to 31 and is 21 wide. The inner painter is shifted back by that corner.
    QTransform world = painter.worldTransform();
    QRect area = world.mapRect(object.localBounds()).toAlignedRect();
    if (area.isEmpty())
        return;
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter inner(&layer);
    inner.setRenderHints(painter.renderHints());
    inner.setWorldTransform(world * QTransform::fromTranslate(-area.x(), -area.y()));
    paintContentAndChildren(inner, object);
    inner.end();
    PlacedImage filtered = FilterChain::apply({layer, area.topLeft()}, object.filters());
    painter.save();
    // The image is already in device pixels, so the transform must not apply again. The painter's
    // opacity still does, which fades the filtered picture as a whole.
    painter.resetTransform();
    painter.drawImage(filtered.origin, filtered.image);
    painter.restore();
}

void paintObject(QPainter& painter, const DisplayObject& object, bool root)
{
    // An invisible child drops out with everything below it; the root is painted regardless.
    if (!root && !object.isVisible())
        return;
    painter.save();
    if (!root) {
        // Qt applies the leftmost factor first: the object's own transform, then its position,
        // then the parents'.
        painter.setWorldTransform(object.transform() * QTransform::fromTranslate(object.x(), object.y()) *
                                  painter.worldTransform());
        painter.setOpacity(painter.opacity() * object.opacity());
    } else if (const std::optional<QRectF>& scroll = object.scrollRect()) {
        // The root's scrolled content still shows from the scroll rectangle's corner.
        painter.translate(-scroll->topLeft());
    }
    if (!root && !object.filters().empty())
        paintFiltered(painter, object);
    else
        paintContentAndChildren(painter, object);
    painter.restore();
}

} // namespace

void SubtreePainter::paint(QPainter& painter, const DisplayObject& root)
{
    paintObject(painter, root, true);
}

} // namespace tivora::platform::ui
