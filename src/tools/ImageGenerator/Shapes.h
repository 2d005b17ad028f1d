#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>

namespace tivora::tools {

// The corners of a rectangle that are rounded.
enum Corner : unsigned { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8, AllCorners = 15 };

// A rectangle whose `corners` are rounded with `radius` (at most half its shorter side).
QPainterPath roundedRect(const QRectF& rect, double radius, unsigned corners);
// Softens a mask (an Alpha8 picture) with three box blurs of `radius` pixels, which come
// close to a Gaussian blur.
void blurMask(QImage& mask, int radius);
// Copies the left half of `image` over its right half, mirrored.
void mirrorLeftHalf(QImage& image);

} // namespace tivora::tools
