#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <optional>
#include <string>

namespace tivora::testing::ui {

// What a test reads from a rendered picture.
struct Rgb
{
    int r;
    int g;
    int b;
};

Rgb colorAt(const QImage& image, int x, int y);
// Whether two colours differ by at most `tolerance` in every channel.
bool near(Rgb a, Rgb b, int tolerance);
// The smallest rectangle holding every pixel of `area` that differs from
// `background` by more than `tolerance` in some channel; none when all match.
std::optional<QRect> inkBox(const QImage& image, const QRect& area, Rgb background, int tolerance = 24);
std::string describe(Rgb color);
// How many pixels of the band `reach` wide around `inner` differ from `background` by
// more than 3 in some channel: a glow or a shadow around a control.
int pixelsAround(const QImage& image, const QRect& inner, Rgb background, int reach);

} // namespace tivora::testing::ui
