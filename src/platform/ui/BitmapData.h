#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>
#include <memory>
#include <vector>

class QByteArray;

namespace tivora::platform::ui {

class Bitmap;
class DisplayObject;

// Pixels: ARGB, premultiplied in memory. Colours going in and out are plain
// 0xAARRGGBB. A bitmap that is not transparent keeps every pixel opaque. Every
// Bitmap that shows the pixels is redrawn when they change.
class BitmapData
{
public:
    BitmapData(int width, int height, bool transparent = true, QRgb fillColor = 0xFFFFFFFF);
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;
    ~BitmapData();

    static std::shared_ptr<BitmapData> fromImage(const QImage& image);
    // An SVG picture drawn at `size`; none when the text is no SVG.
    static std::shared_ptr<BitmapData> fromSvg(const QByteArray& svg, QSize size);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }
    bool transparent() const { return transparent_; }
    const QImage& image() const { return image_; }

    QRgb getPixel32(int x, int y) const;
    void setPixel32(int x, int y, QRgb argb);
    // Replaces the pixels of `area`, alpha included.
    void fillRect(const QRect& area, QRgb argb);
    // Replaces the pixels at `destination` with those of `area` of `source`, alpha
    // included; what falls outside either bitmap is left out.
    void copyPixels(const BitmapData& source, const QRect& area, QPoint destination);
    // Draws `object` with its children over the pixels, through `matrix`; the
    // object's own position, scale, opacity and filters are not applied.
    void draw(const DisplayObject& object, const QTransform& matrix = QTransform(), bool smoothing = true);
    std::shared_ptr<BitmapData> clone() const;

private:
    friend class Bitmap;
    void changed();

    QImage image_;
    bool transparent_;
    std::vector<Bitmap*> viewers_;
};

} // namespace tivora::platform::ui
