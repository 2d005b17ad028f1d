/*
 * Reads single pixels of a rendered image and compares them channel by channel, so that tests can
 * find where something was drawn and how much of it surrounds a control. inkBox and pixelsAround
 * both rest on colorAt and near.
 */
#include "support/ui/Pixels.h"

#include <cstdlib>

namespace tivora::testing::ui {

Rgb colorAt(const QImage& image, int x, int y)
{
    QColor color = image.pixelColor(x, y);
    return {color.red(), color.green(), color.blue()};
}

bool near(Rgb a, Rgb b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::optional<QRect> inkBox(const QImage& image, const QRect& area, Rgb background, int tolerance)
{
    std::optional<QRect> box;
    // Clipped to the image, so an area may reach past its edge; with no overlap the loops do not
    // run and the result is none.
    QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (near(colorAt(image, x, y), background, tolerance))
                continue;
            QRect pixel(x, y, 1, 1);
            box = box ? box->united(pixel) : pixel;
        }
    return box;
}

std::string describe(Rgb color)
{
    return "rgb(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) + ")";
}

int pixelsAround(const QImage& image, const QRect& inner, Rgb background, int reach)
{
    // Unlike inkBox this does not clip: inner needs at least reach pixels of image on each side.
    QRect outer = inner.adjusted(-reach, -reach, reach, reach);
    int count = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!inner.contains(x, y) && !near(colorAt(image, x, y), background, 3))
                ++count;
    return count;
}

} // namespace tivora::testing::ui
