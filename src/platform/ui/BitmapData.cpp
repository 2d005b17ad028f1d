/*
 * Holds a premultiplied 32-bit image and the operations that read, write and draw into it. Methods
 * that alter the pixels of an existing bitmap end in changed(), which updates the bitmaps showing
 * it. Without transparency every stored alpha is 255, and each of those methods restores that
 * itself.
 */
#include "platform/ui/BitmapData.h"

#include <QPainter>
#include <QSvgRenderer>

#include "platform/ui/Bitmap.h"
#include "platform/ui/SubtreePainter.h"

namespace tivora::platform::ui {

// A negative side counts as 0, which leaves an image without pixels.
BitmapData::BitmapData(int width, int height, bool transparent, QRgb fillColor)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32_Premultiplied), transparent_(transparent)
{
    image_.fill(QColor::fromRgba(transparent ? fillColor : (fillColor | 0xFF000000)));
}

// The bitmaps that show it hold it, so none is left when it goes.
BitmapData::~BitmapData() = default;

std::shared_ptr<BitmapData> BitmapData::fromImage(const QImage& image)
{
    auto data = std::make_shared<BitmapData>(0, 0);
    // The other methods treat a line as an array of QRgb, so each image has to be in this one
    // format.
    data->image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    data->transparent_ = image.hasAlphaChannel();
    return data;
}

std::shared_ptr<BitmapData> BitmapData::fromSvg(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return nullptr;
    // Starts fully clear, since the SVG covers only the places it draws on.
    auto data = std::make_shared<BitmapData>(size.width(), size.height(), true, 0);
    QPainter painter(&data->image_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(), size));
    return data;
}

QRgb BitmapData::getPixel32(int x, int y) const
{
    if (!image_.rect().contains(x, y))
        return 0;
    // The colour comes back with its premultiplication undone, so at low alpha it can differ a
    // little from what was set, and at alpha 0 it is lost.
    return image_.pixelColor(x, y).rgba();
}

void BitmapData::setPixel32(int x, int y, QRgb argb)
{
    if (!image_.rect().contains(x, y))
        return;
    image_.setPixelColor(x, y, QColor::fromRgba(transparent_ ? argb : (argb | 0xFF000000)));
    changed();
}

void BitmapData::fillRect(const QRect& area, QRgb argb)
{
    QPainter painter(&image_);
    // Source mode replaces pixels instead of blending, so filling with a clear colour erases the
    // area.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, QColor::fromRgba(transparent_ ? argb : (argb | 0xFF000000)));
    painter.end();
    changed();
}

void BitmapData::copyPixels(const BitmapData& source, const QRect& area, QPoint destination)
{
    QRect from = area.intersected(source.rect());
    QPoint to = destination + (from.topLeft() - area.topLeft());
    QRect target = QRect(to, from.size()).intersected(rect());
    if (target.isEmpty())
        return;
    // What the target lost at its left or top is skipped in the source as well. An 8 × 8 area at
    // 0,0 copied to −3,0 has its target cut to 5 columns from x = 0, and reading starts at source
    // column 3.
    from = QRect(from.topLeft() + (target.topLeft() - to), target.size());
    // The lines are reached from the first one: asking the image for each line makes
    // it check for sharing every time, which costs more than the copy of a small tile.
    const qsizetype inStride = source.image_.bytesPerLine();
    const qsizetype outStride = image_.bytesPerLine();
    const uchar* inLine = source.image_.constBits() + from.y() * inStride;
    // Asking for writable bits first gives this image its own pixels if it still shares them, as
    // it can after fromImage().
    uchar* outLine = image_.bits() + target.y() * outStride;
    for (int row = 0; row < target.height(); ++row, inLine += inStride, outLine += outStride) {
        const auto* in = reinterpret_cast<const QRgb*>(inLine) + from.x();
        auto* out = reinterpret_cast<QRgb*>(outLine) + target.x();
        std::copy(in, in + target.width(), out);
        // The colour parts are premultiplied and stay as they are, so a half-transparent source
        // pixel ends up as if laid over black.
        if (!transparent_)
            for (int i = 0; i < target.width(); ++i)
                out[i] |= 0xFF000000;
    }
    changed();
}

void BitmapData::draw(const DisplayObject& object, const QTransform& matrix, bool smoothing)
{
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.setWorldTransform(matrix);
    SubtreePainter::paint(painter, object);
    // The painter has to release the image before its lines are written directly.
    painter.end();
    if (!transparent_)
        for (int row = 0; row < image_.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image_.scanLine(row));
            for (int i = 0; i < image_.width(); ++i)
                line[i] |= 0xFF000000;
        }
    changed();
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    auto copy = std::make_shared<BitmapData>(0, 0);
    // The pixels are copied at once, while viewers_ is left empty: no bitmap shows the clone yet.
    copy->image_ = image_.copy();
    copy->transparent_ = transparent_;
    return copy;
}

void BitmapData::changed()
{
    // Runs once per altering call, so a loop of setPixel32() updates each viewer for every pixel,
    // where one fillRect() does so once.
    for (Bitmap* viewer : viewers_)
        viewer->update();
}

} // namespace tivora::platform::ui
