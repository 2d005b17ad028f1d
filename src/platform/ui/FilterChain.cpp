#include "platform/ui/FilterChain.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace tivora::platform::ui {

namespace {

// One 8-bit plane of coverage, with the value that lies beyond its edges.
struct Plane
{
    int width;
    int height;
    std::vector<std::uint8_t> values;
    std::uint8_t outside;

    std::uint8_t at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return outside;
        return values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// What one shadow or glow does, in common terms.
struct Shading
{
    QPoint offset;
    QRgb color;
    double alpha;
    int windowX;
    int windowY;
    double strength;
    int passes;
    bool inner;
    bool knockout;
    bool hideObject;
};

Shading shadingOf(const Filter& filter)
{
    auto window = [](double blur) { return std::max(1, static_cast<int>(std::lround(blur))); };
    if (const auto* shadow = std::get_if<DropShadowFilter>(&filter)) {
        double radians = shadow->angle * std::numbers::pi / 180.0;
        QPoint offset(static_cast<int>(std::lround(shadow->distance * std::cos(radians))),
                      static_cast<int>(std::lround(shadow->distance * std::sin(radians))));
        return {offset,
                shadow->color,
                shadow->alpha,
                window(shadow->blurX),
                window(shadow->blurY),
                shadow->strength,
                std::max(shadow->quality, 0),
                shadow->inner,
                shadow->knockout,
                shadow->hideObject};
    }
    const auto& glow = std::get<GlowFilter>(filter);
    return {QPoint(),
            glow.color,
            glow.alpha,
            window(glow.blurX),
            window(glow.blurY),
            glow.strength,
            std::max(glow.quality, 0),
            glow.inner,
            glow.knockout,
            false};
}

// How far one box-blur pass spreads coverage to either side.
int spread(int window, int passes)
{
    return window > 1 ? passes * (window / 2 + 1) : 0;
}

QMargins reachOf(const Shading& shading)
{
    if (shading.inner)
        return {};
    int x = spread(shading.windowX, shading.passes);
    int y = spread(shading.windowY, shading.passes);
    return {x + std::max(0, -shading.offset.x()), y + std::max(0, -shading.offset.y()),
            x + std::max(0, shading.offset.x()), y + std::max(0, shading.offset.y())};
}

// One box-blur pass along rows (`horizontal`) or columns: each value becomes the mean
// of `window` values around it, those beyond the edge counting as the plane's outside.
void boxPass(Plane& plane, int window, bool horizontal)
{
    if (window <= 1)
        return;
    int before = (window - 1) / 2;
    int after = window - 1 - before;
    int lines = horizontal ? plane.height : plane.width;
    int length = horizontal ? plane.width : plane.height;
    std::vector<int> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        auto read = [&](int i) { return horizontal ? plane.at(i, l) : plane.at(l, i); };
        int sum = 0;
        for (int i = -before; i <= after; ++i)
            sum += read(i);
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = (sum + window / 2) / window;
            sum += read(i + after + 1) - read(i - before);
        }
        for (int i = 0; i < length; ++i) {
            int x = horizontal ? i : l;
            int y = horizontal ? l : i;
            plane.values[static_cast<std::size_t>(y) * static_cast<std::size_t>(plane.width) +
                         static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(line[static_cast<std::size_t>(i)]);
        }
    }
}

std::uint8_t clampByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Premultiplied colour `rgb` at coverage `a` (0-255).
QRgb tinted(QRgb rgb, int a)
{
    auto channel = [a](int c) { return (c * a + 127) / 255; };
    return qRgba(channel(qRed(rgb)), channel(qGreen(rgb)), channel(qBlue(rgb)), a);
}

// `top` over `bottom`, both premultiplied.
QRgb over(QRgb top, QRgb bottom)
{
    int keep = 255 - qAlpha(top);
    auto mix = [keep](int t, int b) { return std::min(255, t + (b * keep + 127) / 255); };
    return qRgba(mix(qRed(top), qRed(bottom)), mix(qGreen(top), qGreen(bottom)), mix(qBlue(top), qBlue(bottom)),
                 mix(qAlpha(top), qAlpha(bottom)));
}

// The sum of two premultiplied pixels whose coverages add up to at most 255.
QRgb plus(QRgb a, QRgb b)
{
    auto sum = [](int x, int y) { return std::min(255, x + y); };
    return qRgba(sum(qRed(a), qRed(b)), sum(qGreen(a), qGreen(b)), sum(qBlue(a), qBlue(b)), sum(qAlpha(a), qAlpha(b)));
}

QRgb scaled(QRgb pixel, int by)
{
    auto channel = [by](int c) { return (c * by + 127) / 255; };
    return qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), channel(qAlpha(pixel)));
}

PlacedImage applyOne(const PlacedImage& source, const Shading& shading)
{
    QMargins pad = reachOf(shading);
    int width = source.image.width() + pad.left() + pad.right();
    int height = source.image.height() + pad.top() + pad.bottom();
    QImage object(width, height, QImage::Format_ARGB32_Premultiplied);
    object.fill(Qt::transparent);
    for (int y = 0; y < source.image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(object.scanLine(y + pad.top())) + pad.left();
        std::copy(from, from + source.image.width(), to);
    }

    // The coverage that casts the shadow: the object's for an outer one, the outside's
    // for an inner one (beyond the picture lies the outside).
    Plane mask{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height),
               static_cast<std::uint8_t>(shading.inner ? 255 : 0)};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(object.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            int a = qAlpha(row[x]);
            mask.values[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>(shading.inner ? 255 - a : a);
        }
    }
    for (int pass = 0; pass < shading.passes; ++pass) {
        boxPass(mask, shading.windowX, true);
        boxPass(mask, shading.windowY, false);
    }

    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const auto* objectRow = reinterpret_cast<const QRgb*>(object.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int cast = mask.at(x - shading.offset.x(), y - shading.offset.y());
            int coverage = clampByte(clampByte(cast * shading.strength) * shading.alpha);
            QRgb self = objectRow[x];
            int selfAlpha = qAlpha(self);
            QRgb pixel;
            if (shading.inner) {
                // Inside the object only: the shadow laid on the object's pixels.
                QRgb shade = tinted(shading.color, (coverage * selfAlpha + 127) / 255);
                if (shading.knockout || shading.hideObject)
                    pixel = shade;
                else
                    pixel = plus(shade, scaled(self, 255 - coverage));
            } else {
                QRgb shade = tinted(shading.color, coverage);
                if (shading.knockout)
                    pixel = scaled(shade, 255 - selfAlpha);
                else if (shading.hideObject)
                    pixel = shade;
                else
                    pixel = over(self, shade);
            }
            out[x] = pixel;
        }
    }
    return {result, source.origin - QPoint(pad.left(), pad.top())};
}

} // namespace

PlacedImage FilterChain::apply(const PlacedImage& source, const FilterList& filters)
{
    PlacedImage current{source.image.convertToFormat(QImage::Format_ARGB32_Premultiplied), source.origin};
    for (const Filter& filter : filters)
        current = applyOne(current, shadingOf(filter));
    return current;
}

QMargins FilterChain::reach(const FilterList& filters)
{
    QMargins total;
    for (const Filter& filter : filters)
        total += reachOf(shadingOf(filter));
    return total;
}

} // namespace tivora::platform::ui
