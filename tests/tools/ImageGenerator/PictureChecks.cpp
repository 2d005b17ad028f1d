/*
 * Checks the pixels of one picture against the art rules. Pictures are first converted to ARGB32,
 * so stored formats compare alike. The checks that return text give nullopt on success, or a
 * message about a fault that a test can print. The cut decides how repetition is judged: without
 * one the whole picture must wrap round, with one the parts between the caps must be even.
 */
#include "tools/ImageGenerator/PictureChecks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace tivora::testing::images {

namespace {

// The largest gap in any one channel, alpha included, not a sum: (10, 20, 30, 255) and (12, 20,
// 25, 255) differ by 5.
int difference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

std::string at(int x, int y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Columns x0..x1-1 of rows y0..y1-1 all equal column x0 (horizontal) or rows all equal
// row y0 (vertical).
std::optional<std::string> uniform(const QImage& image, QRect part, bool alongX, const char* what)
{
    // A cut that leaves no pixels for a part, such as a left edge of width 0, has nothing to
    // repeat and passes.
    if (part.isEmpty())
        return std::nullopt;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            // Along x, each pixel is compared with the first of its own row, so rows may differ
            // from each other; otherwise with the top of its column. Comparing with the first
            // pixel rather than the neighbour stops a slow gradient from slipping through the
            // tolerance of 2.
            QRgb first = alongX ? image.pixel(part.left(), y) : image.pixel(x, part.top());
            if (difference(image.pixel(x, y), first) > 2)
                return std::string(what) + " varies at " + at(x, y) + ", so it shows a pattern when repeated";
        }
    return std::nullopt;
}

// The step across the joined edges is judged against the picture's own texture: it may exceed the
// largest step between neighbours in that row or column by 8. If the largest inner step is 10, an
// edge step of 18 passes and 19 is a seam.
std::optional<std::string> wraps(const QImage& image)
{
    const int slack = 8;
    for (int y = 0; y < image.height(); ++y) {
        int inner = 0;
        for (int x = 0; x + 1 < image.width(); ++x)
            inner = std::max(inner, difference(image.pixel(x, y), image.pixel(x + 1, y)));
        if (difference(image.pixel(image.width() - 1, y), image.pixel(0, y)) > inner + slack)
            return "a seam between its right and left edge in row " + std::to_string(y);
    }
    for (int x = 0; x < image.width(); ++x) {
        int inner = 0;
        for (int y = 0; y + 1 < image.height(); ++y)
            inner = std::max(inner, difference(image.pixel(x, y), image.pixel(x, y + 1)));
        if (difference(image.pixel(x, image.height() - 1), image.pixel(x, 0)) > inner + slack)
            return "a seam between its bottom and top edge in column " + std::to_string(x);
    }
    return std::nullopt;
}

// Blends of two colours lie on the line between them, so this projects the point onto that line
// and clamps it to the ends. From (0, 0, 0) to (100, 0, 0), the point (150, 0, 0) has t = 1.5,
// clamped to 1, and a distance of 50.
double distanceToSegment(const std::array<double, 3>& point, QRgb a, QRgb b)
{
    std::array<double, 3> from{double(qRed(a)), double(qGreen(a)), double(qBlue(a))};
    std::array<double, 3> to{double(qRed(b)), double(qGreen(b)), double(qBlue(b))};
    double lengthSquared = 0, along = 0;
    for (int i = 0; i < 3; ++i) {
        lengthSquared += (to[i] - from[i]) * (to[i] - from[i]);
        along += (point[i] - from[i]) * (to[i] - from[i]);
    }
    // Equal ends have length 0; t = 0 then avoids a division by zero and measures the distance to
    // that single colour.
    double t = lengthSquared == 0 ? 0 : std::clamp(along / lengthSquared, 0.0, 1.0);
    double squared = 0;
    for (int i = 0; i < 3; ++i) {
        double nearest = from[i] + t * (to[i] - from[i]);
        squared += (point[i] - nearest) * (point[i] - nearest);
    }
    return std::sqrt(squared);
}

} // namespace

std::optional<std::string> seamFailure(const QImage& picture, const std::optional<Cut>& cut)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int w = image.width(), h = image.height();
    if (!cut || *cut == Cut{-1, -1, -1, -1})
        return wraps(image);
    auto [l, t, r, b] = *cut;
    // Right and bottom are positions counted from the left and top, and an absent one means the
    // picture's edge. Cut 12,-1,75,-1 gives a band of columns 12 to 74; QRect includes both corner
    // points, hence the - 1 below.
    int left = std::max(l, 0), right = r > 0 ? r : w;
    int top = std::max(t, 0), bottom = b > 0 ? b : h;
    if (t <= 0 && b <= 0)
        return uniform(image, QRect(QPoint(left, 0), QPoint(right - 1, h - 1)), true, "the band between the caps");
    std::optional<std::string> failure;
    // The top and bottom edges repeat along x, the side edges along y, and the centre both ways,
    // so it is tested twice. The corners are drawn once and are not checked. All six run, and the
    // first failure in this order is reported.
    for (auto check : {uniform(image, QRect(QPoint(left, 0), QPoint(right - 1, top - 1)), true, "the top edge"),
                       uniform(image, QRect(QPoint(left, bottom), QPoint(right - 1, h - 1)), true, "the bottom edge"),
                       uniform(image, QRect(QPoint(0, top), QPoint(left - 1, bottom - 1)), false, "the left edge"),
                       uniform(image, QRect(QPoint(right, top), QPoint(w - 1, bottom - 1)), false, "the right edge"),
                       uniform(image, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), true, "the centre"),
                       uniform(image, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), false, "the centre")})
        if (check && !failure)
            failure = check;
    return failure;
}

std::optional<std::string> mirrorFailure(const QImage& picture, int leftCap, int rightCap)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // rightCap is the column where the right cap starts, not its width: in a picture 30 wide with
    // caps at 10 and 20, it is 30 - 20 = 10 wide and matches. Column 0 is then compared with 29,
    // and column 9 with 20.
    if (image.width() - rightCap != leftCap)
        return "the right cap is " + std::to_string(image.width() - rightCap) + " wide, the left one " +
               std::to_string(leftCap);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < leftCap; ++x)
            if (difference(image.pixel(x, y), image.pixel(image.width() - 1 - x, y)) > 2)
                return "the right cap does not mirror the left one at " + at(image.width() - 1 - x, y);
    return std::nullopt;
}

std::optional<std::string> paletteFailure(const QImage& picture, const tools::Palette& palette)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // Each distinct colour is judged once, at the first place it appears, which spares large even
    // areas the search over palette pairs.
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb pixel = image.pixel(x, y);
            int alpha = qAlpha(pixel);
            // Faint pixels keep too few bits of their colour to judge it.
            if (alpha < 64 || !seen.insert(pixel).second)
                continue;
            std::array<double, 3> colour{double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
            // The tolerance grows as opacity falls: 8 at alpha 255, about 14 at alpha 64.
            double allowed = 6 + 510.0 / alpha;
            double nearest = 1e9;
            const auto& colours = palette.colours();
            // Starting j at i includes each colour paired with itself, so a palette of one colour
            // still works. The search stops at the first pair close enough; only after a failure
            // is nearest the true minimum that the message quotes.
            for (size_t i = 0; i < colours.size() && nearest > allowed; ++i)
                for (size_t j = i; j < colours.size() && nearest > allowed; ++j)
                    nearest = std::min(nearest, distanceToSegment(colour, colours[i].rgb, colours[j].rgb));
            if (nearest > allowed)
                return "the colour " + QColor::fromRgba(pixel).name(QColor::HexArgb).toStdString() + " at " + at(x, y) +
                       " is no blend of palette colours (off by " + std::to_string(int(nearest)) + ")";
        }
    return std::nullopt;
}

// One pixel with alpha above 32 is enough; fainter ones do not count, and a null picture gives
// false.
bool showsInk(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 32)
                return true;
    return false;
}

} // namespace tivora::testing::images
