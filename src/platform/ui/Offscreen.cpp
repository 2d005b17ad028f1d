/*
 * Paints the area at a display object's origin into an image by one of two routes: on a stage the
 * scene paints whatever lies there over the stage's colour, off a stage only the object's subtree
 * is painted.
 */
#include "platform/ui/Offscreen.h"

#include <QGraphicsScene>
#include <QPainter>

#include "platform/ui/Stage.h"
#include "platform/ui/StageScene.h"
#include "platform/ui/SubtreePainter.h"

namespace tivora::platform::ui {

QImage renderToImage(const DisplayObject& origin, QSize size)
{
    // The pixels start uninitialised, so both routes fill the image before painting.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    Stage* stage = origin.stage();
    if (!stage) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        SubtreePainter::paint(painter, origin);
        return image;
    }
    image.fill(stage->color());
    QPainter painter(&image);
    painter.setRenderHints(stage->renderHints());
    QPointF corner = origin.localToGlobal(QPointF());
    // An origin at stage point (40, 60) with size 100 by 50 paints x 40 to 140, y 60 to 110.
    static_cast<StageScene&>(stage->scene()).paintArea(painter, QRectF(corner, size));
    return image;
}

} // namespace tivora::platform::ui
