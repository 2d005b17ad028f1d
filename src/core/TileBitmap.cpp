/*
 * Paints a picture into a canvas of the layout size, by copying corners and repeating edges and
 * centre. Sizing decides whether anything has to be painted and whether the present canvas can be
 * used again; paintPieces then works out the pieces from the cut and fills the canvas.
 */
#include "core/TileBitmap.h"

#include <cmath>

#include "core/BitmapUtil.h"
#include "core/WholeNumber.h"
#include "platform/ui/BitmapData.h"

namespace tivora::core {

using platform::ui::BitmapData;

TileBitmap::TileBitmap(std::shared_ptr<BitmapData> source, std::optional<std::vector<int>> slices)
    : source(std::move(source)), slices(std::move(slices))
{}

std::optional<std::vector<int>> TileBitmap::slicesOf(const platform::ui::StyleValue& value)
{
    if (value.kind() != platform::ui::StyleValue::Kind::Array)
        return std::nullopt;
    std::vector<int> cut;
    // An array of 4.7, a text and 10 gives 4, 0 and 10.
    for (const platform::ui::StyleValue& entry : value.array())
        cut.push_back(wholeNumber(entry.number(0)));
    return cut;
}

void TileBitmap::setLayoutBoundsPosition(double x, double y, bool)
{
    setPos(x, y);
}

void TileBitmap::setLayoutBoundsSize(double width, double height, bool)
{
    // No size is stored here, so the same size given again once there is a source still paints.
    if (!source)
        return;
    double w = std::isnan(width) || width == 0 ? source->width() : width;
    double h = std::isnan(height) || height == 0 ? source->height() : height;
    // The stored size starts as NaN, which equals nothing, so the first sizing always gets past
    // this test.
    if (w == layoutWidth_ && h == layoutHeight_)
        return;
    int canvasWidth = wholeNumber(w);
    int canvasHeight = wholeNumber(h);
    if (canvasWidth < 1 || canvasHeight < 1) {
        // The size is stored although nothing shows. With the bitmap data gone, the next size that
        // can be drawn starts a new canvas.
        layoutWidth_ = w;
        layoutHeight_ = h;
        setBitmapData(nullptr);
        return;
    }
    std::shared_ptr<BitmapData> canvas = bitmapData();
    // Going from 100.2 to 100.7 wide keeps the same canvas of 100 pixels and paints it again in
    // place.
    bool fresh = !canvas || canvas->width() != canvasWidth || canvas->height() != canvasHeight;
    // Leaves before the size is stored, so asking for the same size again is not taken for no
    // change.
    if (fresh && !(canvas = BitmapUtil::makeCanvas(canvasWidth, canvasHeight)))
        return;
    layoutWidth_ = w;
    layoutHeight_ = h;
    // A new canvas is painted before it is shown, so its copies redraw nothing.
    paintPieces(*canvas);
    if (fresh)
        setBitmapData(std::move(canvas));
}

void TileBitmap::paintPieces(BitmapData& canvas) const
{
    const BitmapData& picture = *source;
    const int W = canvas.width();
    const int H = canvas.height();
    const int SW = picture.width();
    const int SH = picture.height();
    if (!slices) {
        BitmapUtil::repeat(picture.rect(), {0, 0}, W, H, picture, canvas);
        return;
    }
    // Entries missing from a short list count as 0, so that slice is left out.
    auto entry = [this](std::size_t index) { return index < slices->size() ? (*slices)[index] : 0; };
    const int L = entry(0);
    const int T = entry(1);
    const int R = entry(2);
    const int B = entry(3);
    // A 30 x 30 picture cut at [10, 10, 20, 20] makes all four sizes 10. On a canvas of 100 x 50
    // the top edge then fills 80 pixels from x 10, and the centre fills 80 x 30.
    const int lw = L > 0 ? L : 0;
    const int rw = R > 0 ? SW - R : 0;
    // Without a top row the side columns and the band between them take the picture's full height.
    const int th = T > 0 ? T : SH;
    // The bottom row's height and the bottom-right corner's width.
    const int bh = B > 0 ? SH - B : 0;
    const int brw = R > 0 ? SW - R : 0;

    // The corners.
    if (L > 0)
        canvas.copyPixels(picture, QRect(0, 0, L, th), {0, 0});
    if (R > 0)
        canvas.copyPixels(picture, QRect(R, 0, rw, th), {W - rw, 0});
    if (L > 0 && B > 0)
        canvas.copyPixels(picture, QRect(0, B, L, bh), {0, H - bh});
    if (R > 0 && B > 0)
        canvas.copyPixels(picture, QRect(R, B, rw, bh), {W - rw, H - bh});
    // The top edge.
    if (L > 0 || R > 0)
        BitmapUtil::repeatX(QRect(lw, 0, SW - lw - rw, th), {lw, 0}, W - lw - rw, picture, canvas);
    if (B > 0) {
        if (L == -1 && T == -1 && R == -1) {
            // One band of the whole picture, then its rows from B down, in its own width.
            BitmapUtil::repeatX(picture.rect(), {0, 0}, W, picture, canvas);
            // With a picture 20 high, B at 15 and a canvas 50 high, rows 15 to 19 repeat over the
            // 30 pixels below y 20.
            BitmapUtil::repeatY(QRect(0, B, SW, bh), {0, SH}, H - SH, picture, canvas);
        } else if (L > 0) {
            // The bottom edge, between the two bottom corners.
            BitmapUtil::repeatX(QRect(L, B, SW - L - brw, bh), {L, H - bh}, W - L - brw, picture, canvas);
        }
    }
    // The right edge.
    if (R > 0 && T > 0)
        BitmapUtil::repeatY(QRect(R, T, rw, SH - T - bh), {W - rw, T}, H - T - bh, picture, canvas);
    // The left edge and the centre.
    if (L > 0 && T > 0) {
        BitmapUtil::repeatY(QRect(0, T, L, SH - T - bh), {0, T}, H - T - bh, picture, canvas);
        BitmapUtil::repeat(QRect(L, T, SW - L - rw, SH - T - bh), {L, T}, W - L - rw, H - T - bh, picture, canvas);
    }
    // The top rows across, the rest of the picture below them.
    if (T > 0 && L == -1 && R == -1) {
        // With T at 8 and a picture 20 high, rows 0 to 7 run across the top and rows 8 to 19 tile
        // the rest.
        BitmapUtil::repeatX(QRect(0, 0, SW, T), {0, 0}, W, picture, canvas);
        BitmapUtil::repeat(QRect(0, T, SW, SH - T), {0, T}, W, H - T, picture, canvas);
    }
    // The whole picture tiled.
    if (L == -1 && T == -1 && R == -1 && B == -1)
        BitmapUtil::repeat(picture.rect(), {0, 0}, W, H, picture, canvas);
}

} // namespace tivora::core
