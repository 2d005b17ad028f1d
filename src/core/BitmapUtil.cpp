/*
 * Builds wider pictures and tiled areas by copying rectangles of pixels. sliceImage gets its
 * canvas from makeCanvas, copies the fixed ends and leaves the stretch between them to repeatX.
 * The repeat loops keep no state and draw straight into the target they are given.
 */
#include "core/BitmapUtil.h"

#include <algorithm>

#include "platform/ui/BitmapData.h"

namespace tivora::core {

using platform::ui::BitmapData;

namespace {

constexpr int LONGEST_SIDE = 32767;
constexpr long long MOST_PIXELS = 1LL << 26;

} // namespace

std::shared_ptr<BitmapData> BitmapUtil::makeCanvas(int width, int height)
{
    // 8192 x 8192 is exactly 2^26 pixels and still passes; 8193 x 8192 gives none.
    if (width < 1 || height < 1 || width > LONGEST_SIDE || height > LONGEST_SIDE ||
        static_cast<long long>(width) * height > MOST_PIXELS)
        return nullptr;
    auto canvas = std::make_shared<BitmapData>(width, height, true, 0);
    // The object exists even when its image could not be made, so the image is checked too.
    if (canvas->image().isNull())
        return nullptr;
    return canvas;
}

std::shared_ptr<BitmapData> BitmapUtil::sliceImage(const std::shared_ptr<BitmapData>& picture, int width,
                                                   const std::vector<int>& slices)
{
    // The same shared object comes back here, not a copy: drawing on the result would change the
    // source.
    if (!picture || width <= picture->width())
        return picture;
    int height = picture->height();
    auto entry = [&slices](std::size_t index) { return index < slices.size() ? slices[index] : 0; };
    int left = entry(0);
    int middle = entry(1);
    int right = entry(2);
    auto wide = makeCanvas(width, height);
    if (!wide)
        return nullptr;
    wide->copyPixels(*picture, QRect(0, 0, left, height), QPoint(0, 0));
    if (slices.size() >= 3)
        wide->copyPixels(*picture, QRect(left + middle, 0, right, height), QPoint(width - right, 0));
    // With slices [10, 20, 10] and width 75 there are 55 pixels to cover: copies land at x 10, 30
    // and 50, the last one 15 wide. With a middle of 0 the gap stays transparent.
    repeatX(QRect(left, 0, middle, height), QPoint(left, 0), width - left - right, *picture, *wide);
    return wide;
}

void BitmapUtil::repeatX(QRect area, QPoint at, int width, const BitmapData& source, BitmapData& target)
{
    // A step of 0 would never advance the loop below, and a negative one would run backwards.
    if (area.width() <= 0)
        return;
    for (int covered = 0; covered < width; covered += area.width()) {
        int tile = std::min(area.width(), width - covered);
        target.copyPixels(source, QRect(area.x(), area.y(), tile, area.height()), QPoint(at.x() + covered, at.y()));
    }
}

void BitmapUtil::repeatY(QRect area, QPoint at, int height, const BitmapData& source, BitmapData& target)
{
    if (area.height() <= 0)
        return;
    for (int covered = 0; covered < height; covered += area.height()) {
        int tile = std::min(area.height(), height - covered);
        target.copyPixels(source, QRect(area.x(), area.y(), area.width(), tile), QPoint(at.x(), at.y() + covered));
    }
}

void BitmapUtil::repeat(QRect area, QPoint at, int width, int height, const BitmapData& source, BitmapData& target)
{
    if (area.height() <= 0)
        return;
    for (int covered = 0; covered < height; covered += area.height()) {
        int tile = std::min(area.height(), height - covered);
        // The last row passes a reduced tile height, so it is clipped downwards while repeatX
        // clips to the right.
        repeatX(QRect(area.x(), area.y(), area.width(), tile), QPoint(at.x(), at.y() + covered), width, source, target);
    }
}

} // namespace tivora::core
