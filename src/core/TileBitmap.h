#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/ISimpleLayoutElement.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/styles/StyleValue.h"

namespace tivora::core {

// The scale-9 painter of every picture background: a bitmap whose canvas, of its
// layout size in whole pixels, holds the source picture cut into up to nine pieces.
// Corners are copied once, edges and the centre repeated (never scaled), so the
// picture keeps its pixel texture at every size.
//
// The cut `slices` is [L, T, R, B]: the left column's width, the top row's height,
// the x at which the right column starts and the y at which the bottom row starts.
// A value of 0 or below leaves that slice out; -1 in every place but B tiles the
// whole picture, [-1, T, -1, -1] repeats the top rows across and the rest below them,
// [-1, -1, -1, B] repeats the rows from B down below one band of the picture. No cut
// at all tiles the whole picture.
//
// It paints only when its size changes: `source` and `slices` are read at the next
// size change, not watched.
class TileBitmap : public platform::ui::Bitmap, public ISimpleLayoutElement
{
public:
    explicit TileBitmap(std::shared_ptr<platform::ui::BitmapData> source = nullptr,
                        std::optional<std::vector<int>> slices = std::nullopt);

    // The cut a style value gives: an array's entries as whole numbers (fractions
    // cut, anything but a number 0); none for anything but an array.
    static std::optional<std::vector<int>> slicesOf(const platform::ui::StyleValue& value);

    // Needed before the first sizing.
    std::shared_ptr<platform::ui::BitmapData> source;
    std::optional<std::vector<int>> slices;

    void setLayoutBoundsPosition(double x, double y, bool postLayoutTransform = true) override;
    // NaN or 0 takes the picture's own width or height. A size below one whole pixel
    // shows nothing; one too large for a canvas changes nothing, so that the next
    // sane size paints again.
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;

private:
    void paintPieces(platform::ui::BitmapData& canvas) const;

    double layoutWidth_ = std::numeric_limits<double>::quiet_NaN();
    double layoutHeight_ = std::numeric_limits<double>::quiet_NaN();
};

} // namespace tivora::core
