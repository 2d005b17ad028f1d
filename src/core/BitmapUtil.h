#pragma once

#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

namespace tivora::platform::ui {
class BitmapData;
} // namespace tivora::platform::ui

namespace tivora::core {

// The tiling loops of the scale-9 bitmaps, and the horizontal widening of the counter
// badges. Every copy replaces the target's pixels, alpha included, without blending;
// what falls outside the target is dropped. A loop copies whole tiles and clips the
// last one; a length to cover of 0 or below, or a tile of no width (or height, going
// down), copies nothing.
class BitmapUtil
{
public:
    // `picture` widened to `width`: `slices` is [left, middle] or [left, middle,
    // right] in pixels. The left slice at x 0, the right one (from x left + middle)
    // at the right end, and the middle one (from x left) repeated between them, the
    // last copy clipped; a missing entry counts as 0. A width not larger than the
    // picture's gives the picture itself, one too large to make none.
    static std::shared_ptr<platform::ui::BitmapData>
    sliceImage(const std::shared_ptr<platform::ui::BitmapData>& picture, int width, const std::vector<int>& slices);

    // A transparent canvas of that size; none when a side is below 1 pixel or the
    // canvas is too large to make (a side above 32767 pixels, which the painter
    // cannot draw on, or more than 2^26 pixels).
    static std::shared_ptr<platform::ui::BitmapData> makeCanvas(int width, int height);

    // Copies `area` of `source` to `target` at `at`, again and again to the right,
    // until `width` pixels are covered.
    static void repeatX(QRect area, QPoint at, int width, const platform::ui::BitmapData& source,
                        platform::ui::BitmapData& target);
    // The same downwards, over `height` pixels.
    static void repeatY(QRect area, QPoint at, int height, const platform::ui::BitmapData& source,
                        platform::ui::BitmapData& target);
    // Rows of repeatX over `width`, each one tile high below the one before, until
    // `height` pixels are covered.
    static void repeat(QRect area, QPoint at, int width, int height, const platform::ui::BitmapData& source,
                       platform::ui::BitmapData& target);
};

} // namespace tivora::core
