#include "platform/ui/FilterChain.h"

#include <algorithm>
#include <array>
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

// The rounded mean of every sum a window of `window` values can hold, so that no value
// is divided.
std::vector<std::uint8_t> meansOf(int window)
{
    std::vector<std::uint8_t> means(static_cast<std::size_t>(255 * window + 1));
    for (std::size_t sum = 0; sum < means.size(); ++sum)
        means[sum] = static_cast<std::uint8_t>((static_cast<int>(sum) + window / 2) / window);
    return means;
}

// One box-blur pass along the rows: each value becomes the mean of `window` values
// around it, those beyond the edge counting as the plane's outside.
void horizontalPass(Plane& plane, int window)
{
    int before = (window - 1) / 2;
    int after = window - 1 - before;
    std::vector<std::uint8_t> means = meansOf(window);
    // One row with the outside's value beyond both ends, so the window never tests an
    // edge.
    std::vector<int> padded(static_cast<std::size_t>(before + plane.width + after + 1), plane.outside);
    for (int y = 0; y < plane.height; ++y) {
        std::uint8_t* row = plane.values.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(plane.width);
        std::copy(row, row + plane.width, padded.begin() + before);
        int sum = 0;
        for (int i = 0; i < window; ++i)
            sum += padded[static_cast<std::size_t>(i)];
        for (int x = 0; x < plane.width; ++x) {
            row[x] = means[static_cast<std::size_t>(sum)];
            sum += padded[static_cast<std::size_t>(x + window)] - padded[static_cast<std::size_t>(x)];
        }
    }
}

// The same along the columns, all of them at once, row by row.
void verticalPass(Plane& plane, int window)
{
    int before = (window - 1) / 2;
    int after = window - 1 - before;
    std::vector<std::uint8_t> means = meansOf(window);
    const std::vector<std::uint8_t> source = plane.values;
    auto width = static_cast<std::size_t>(plane.width);
    std::vector<int> sums(width, 0);
    auto add = [&](int y, int sign) {
        if (y < 0 || y >= plane.height) {
            for (int& sum : sums)
                sum += sign * plane.outside;
            return;
        }
        const std::uint8_t* row = source.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x)
            sums[x] += sign * row[x];
    };
    for (int y = -before; y <= after; ++y)
        add(y, 1);
    for (int y = 0; y < plane.height; ++y) {
        std::uint8_t* row = plane.values.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x)
            row[x] = means[static_cast<std::size_t>(sums[x])];
        add(y + after + 1, 1);
        add(y - before, -1);
    }
}

// One box-blur pass along rows (`horizontal`) or columns.
void boxPass(Plane& plane, int window, bool horizontal)
{
    if (window <= 1)
        return;
    if (horizontal)
        horizontalPass(plane, window);
    else
        verticalPass(plane, window);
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

    // The coverage of each cast value, through the strength and the alpha, and the
    // shade of each coverage.
    std::array<int, 256> coverageOf{};
    std::array<QRgb, 256> shadeOf{};
    for (int cast = 0; cast < 256; ++cast) {
        coverageOf[static_cast<std::size_t>(cast)] = clampByte(clampByte(cast * shading.strength) * shading.alpha);
        shadeOf[static_cast<std::size_t>(cast)] = tinted(shading.color, cast);
    }

    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const auto* objectRow = reinterpret_cast<const QRgb*>(object.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int cast = mask.at(x - shading.offset.x(), y - shading.offset.y());
            int coverage = coverageOf[static_cast<std::size_t>(cast)];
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
                QRgb shade = shadeOf[static_cast<std::size_t>(coverage)];
                if (shading.knockout)
                    // Nothing where the object covers all, or nothing is cast.
                    pixel = selfAlpha == 255 || coverage == 0 ? 0
                            : selfAlpha == 0                  ? shade
                                                              : scaled(shade, 255 - selfAlpha);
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
