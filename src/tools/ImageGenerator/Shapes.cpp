/*
 * Builds rounded outlines and changes pictures in place. blurMask runs blurLine along the rows and
 * then the columns, three times over, with one scratch buffer shared by all lines. mirrorLeftHalf
 * works on the pixels directly and expects 32 bits for each.
 */
#include "tools/ImageGenerator/Shapes.h"

#include <algorithm>
#include <vector>

namespace tivora::tools {

namespace {

// One pass of a box blur over a line of `count` values `stride` apart.
void blurLine(uchar* first, int count, int stride, int radius, std::vector<int>& scratch)
{
    // The sum still needs the old values after their places in the line are overwritten, so they
    // are copied first.
    scratch.assign(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i)
        scratch[static_cast<size_t>(i)] = first[i * stride];
    int window = 2 * radius + 1;
    long sum = 0;
    // Places outside the line count as 0, so a mask that reaches the picture's edge fades there.
    auto at = [&](int i) { return i < 0 || i >= count ? 0 : scratch[static_cast<size_t>(i)]; };
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        first[i * stride] = static_cast<uchar>(sum / window);
        sum += at(i + radius + 1) - at(i - radius);
    }
}

} // namespace

QPainterPath roundedRect(const QRectF& rect, double radius, unsigned corners)
{
    // On a 40 by 20 rectangle a radius of 30 becomes 10, so opposite arcs meet but do not overlap.
    double r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    QPainterPath path;
    if (r <= 0 || corners == 0) {
        path.addRect(rect);
        return path;
    }
    double d = 2 * r;
    auto corner = [&](Corner which) { return (corners & which) != 0; };
    // The outline runs clockwise from the top edge. arcTo first draws a straight line to the start
    // of its arc, which supplies the sides between corners; a negative sweep is clockwise.
    path.moveTo(rect.left() + (corner(TopLeft) ? r : 0), rect.top());
    if (corner(TopRight))
        path.arcTo(QRectF(rect.right() - d, rect.top(), d, d), 90, -90);
    else
        path.lineTo(rect.topRight());
    if (corner(BottomRight))
        path.arcTo(QRectF(rect.right() - d, rect.bottom() - d, d, d), 0, -90);
    else
        path.lineTo(rect.bottomRight());
    if (corner(BottomLeft))
        path.arcTo(QRectF(rect.left(), rect.bottom() - d, d, d), 270, -90);
    else
        path.lineTo(rect.bottomLeft());
    if (corner(TopLeft))
        path.arcTo(QRectF(rect.left(), rect.top(), d, d), 180, -90);
    else
        path.lineTo(rect.topLeft());
    path.closeSubpath();
    return path;
}

void blurMask(QImage& mask, int radius)
{
    if (radius < 1 || mask.format() != QImage::Format_Alpha8)
        return;
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < mask.height(); ++y)
            blurLine(mask.scanLine(y), mask.width(), 1, radius, scratch);
        // Neighbours in a column are bytesPerLine apart, which can exceed the width because rows
        // may be padded.
        for (int x = 0; x < mask.width(); ++x)
            blurLine(mask.bits() + x, mask.height(), static_cast<int>(mask.bytesPerLine()), radius, scratch);
    }
}

void mirrorLeftHalf(QImage& image)
{
    int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // With an odd width the middle column stays as it is: at width 5, columns 0 and 1 go to 4
        // and 3.
        for (int x = 0; x < width / 2; ++x)
            line[width - 1 - x] = line[x];
    }
}

} // namespace tivora::tools
