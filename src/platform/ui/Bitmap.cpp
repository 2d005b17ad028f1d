/*
 * Paints shared pixel data and keeps itself in that data's viewers_ list, through which a change
 * of the pixels asks each bitmap showing them to update.
 */
#include "platform/ui/Bitmap.h"

#include <QPainter>

namespace tivora::platform::ui {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : DisplayObject(Kind::Bitmap), smoothing_(smoothing)
{
    setBitmapData(std::move(data));
}

Bitmap::~Bitmap()
{
    // The list holds plain pointers, so an entry left behind would be used after this bitmap is
    // gone.
    if (data_)
        std::erase(data_->viewers_, this);
}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data)
{
    // Called while contentRect() still gives the old data's size.
    contentGeometryChanging();
    // Leaving before joining keeps a single entry when the same data is set again.
    if (data_)
        std::erase(data_->viewers_, this);
    data_ = std::move(data);
    if (data_)
        data_->viewers_.push_back(this);
    update();
}

void Bitmap::setSmoothing(bool smoothing)
{
    smoothing_ = smoothing;
    update();
}

QRectF Bitmap::contentRect() const
{
    return data_ ? QRectF(data_->rect()) : QRectF();
}

void Bitmap::paintContent(QPainter& painter) const
{
    if (!data_)
        return;
    bool allowed = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_ && allowed);
    painter.drawImage(QPointF(), data_->image());
    // The hint goes back to what it was, for whatever is painted next.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, allowed);
}

} // namespace tivora::platform::ui
