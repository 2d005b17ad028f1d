#include <QRgb>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/BitmapUtil.h"
#include "platform/ui/BitmapData.h"

namespace tivora::core {
namespace {

using platform::ui::BitmapData;

// A picture one pixel high whose pixel x is the colour x + 1, so that a pixel of the
// result names the picture column it came from (0 when nothing was copied there).
std::shared_ptr<BitmapData> numbered(int width)
{
    auto picture = std::make_shared<BitmapData>(width, 1, true, 0);
    for (int x = 0; x < width; ++x)
        picture->setPixel32(x, 0, 0xFF000000 | static_cast<QRgb>(x + 1));
    return picture;
}

std::vector<int> columnsOf(const BitmapData& picture)
{
    std::vector<int> columns;
    for (int x = 0; x < picture.width(); ++x)
        columns.push_back(static_cast<int>(picture.getPixel32(x, 0) & 0xFF) - 1);
    return columns;
}

// A badge widened from 8 to 20 pixels with [3, 2, 3]: the left three columns, the
// middle two repeated, the right three at the end.
TEST(BitmapUtil, SliceImageWidensByRepeatingTheMiddle)
{
    auto picture = numbered(8);

    auto wide = BitmapUtil::sliceImage(picture, 20, {3, 2, 3});

    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->height(), 1);
    EXPECT_EQ(columnsOf(*wide), (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 5, 6, 7}));
}

// Two values: no right slice, the middle repeated to the end and the last copy cut.
TEST(BitmapUtil, SliceImageWithoutARightSlice)
{
    auto wide = BitmapUtil::sliceImage(numbered(8), 10, {2, 3});

    ASSERT_TRUE(wide);
    EXPECT_EQ(columnsOf(*wide), (std::vector<int>{0, 1, 2, 3, 4, 2, 3, 4, 2, 3}));
}

TEST(BitmapUtil, SliceImageNoWiderGivesThePictureItself)
{
    auto picture = numbered(8);
    EXPECT_EQ(BitmapUtil::sliceImage(picture, 8, {3, 2, 3}), picture);
    EXPECT_EQ(BitmapUtil::sliceImage(picture, 2, {3, 2, 3}), picture);
}

// An empty middle covers nothing: the ends are copied, the rest stays transparent.
TEST(BitmapUtil, SliceImageWithAnEmptyMiddle)
{
    auto wide = BitmapUtil::sliceImage(numbered(8), 12, {3, 0, 3});

    ASSERT_TRUE(wide);
    EXPECT_EQ(columnsOf(*wide), (std::vector<int>{0, 1, 2, -1, -1, -1, -1, -1, -1, 3, 4, 5}));
}

// The repeat loops copy whole tiles, clip the last one, and copy nothing for nothing
// to cover or a tile without width.
TEST(BitmapUtil, RepeatCoversExactlyTheLength)
{
    struct Case
    {
        QRect area;
        int length;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {QRect(1, 0, 3, 1), 7, {1, 2, 3, 1, 2, 3, 1, -1, -1}},
        {QRect(1, 0, 3, 1), 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {QRect(1, 0, 3, 1), -4, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {QRect(1, 0, 0, 1), 7, {-1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {QRect(2, 0, 1, 1), 20, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
    };
    auto picture = numbered(5);
    for (const Case& c : cases) {
        BitmapData target(9, 1, true, 0);
        BitmapUtil::repeatX(c.area, {0, 0}, c.length, *picture, target);
        EXPECT_EQ(columnsOf(target), c.expected) << c.area.x() << "+" << c.area.width() << " over " << c.length;
    }
}

TEST(BitmapUtil, CanvasesTooLargeOrEmptyAreNotMade)
{
    EXPECT_TRUE(BitmapUtil::makeCanvas(640, 110));
    EXPECT_EQ(BitmapUtil::makeCanvas(640, 110)->getPixel32(0, 0), 0u);
    EXPECT_FALSE(BitmapUtil::makeCanvas(0, 10));
    EXPECT_FALSE(BitmapUtil::makeCanvas(10, -1));
    EXPECT_FALSE(BitmapUtil::makeCanvas(40000, 1));
    EXPECT_FALSE(BitmapUtil::makeCanvas(20000, 20000));
}

} // namespace
} // namespace tivora::core
