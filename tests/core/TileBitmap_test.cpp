#include <QStringList>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TileBitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "support/ui/CutPicture.h"
#include "support/ui/Fixtures.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "support/ui/TileBitmapBoard.h"

namespace tivora::core {
namespace {

using platform::ui::BitmapData;
using testing::ui::CutPicture;

// A canvas as text: one row a line, one cell a pixel, "xy" for the picture pixel it
// holds, ".." for a transparent one.
std::vector<std::string> gridOf(const BitmapData& canvas, const BitmapData& picture)
{
    std::vector<std::string> rows;
    for (int y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (int x = 0; x < canvas.width(); ++x) {
            std::string cell = "??";
            if (canvas.getPixel32(x, y) == 0)
                cell = "..";
            for (int sy = 0; sy < picture.height(); ++sy)
                for (int sx = 0; sx < picture.width(); ++sx)
                    if (canvas.getPixel32(x, y) == picture.getPixel32(sx, sy))
                        cell = std::to_string(sx) + std::to_string(sy);
            row += (x ? " " : "") + cell;
        }
        rows.push_back(row);
    }
    return rows;
}

struct Cut
{
    std::string name;
    std::optional<std::vector<int>> slices;
    int width;
    int height;
    std::vector<std::string> expected;
};

// Every edge case of the cut on a 5 x 5 picture whose pixels all differ: which picture
// pixel each canvas pixel holds, and which stay transparent. The translucent pixel
// (3, 0) is copied as it is wherever it lands, also over another piece.
const std::vector<Cut>& cuts()
{
    static const std::vector<std::string> wholePictureTiled = {
        "00 10 20 30 40 00 10", //
        "01 11 21 31 41 01 11", //
        "02 12 22 32 42 02 12", //
        "03 13 23 33 43 03 13", //
        "04 14 24 34 44 04 14", //
        "00 10 20 30 40 00 10",
    };
    static const std::vector<Cut> all = {
        {"NineSlice",
         std::vector<int>{1, 1, 4, 4},
         8,
         7,
         {"00 10 20 30 10 20 30 40", //
          "01 11 21 31 11 21 31 41", //
          "02 12 22 32 12 22 32 42", //
          "03 13 23 33 13 23 33 43", //
          "01 11 21 31 11 21 31 41", //
          "02 12 22 32 12 22 32 42", //
          "04 14 24 34 14 24 34 44"}},
        {"ThreeSliceKeepsItsHeight",
         std::vector<int>{1, -1, 4, -1},
         8,
         7,
         {"00 10 20 30 10 20 30 40", //
          "01 11 21 31 11 21 31 41", //
          "02 12 22 32 12 22 32 42", //
          "03 13 23 33 13 23 33 43", //
          "04 14 24 34 14 24 34 44", //
          ".. .. .. .. .. .. .. ..", //
          ".. .. .. .. .. .. .. .."}},
        {"BottomRowsRepeatInThePicturesWidth",
         std::vector<int>{-1, -1, -1, 3},
         8,
         8,
         {"00 10 20 30 40 00 10 20", //
          "01 11 21 31 41 01 11 21", //
          "02 12 22 32 42 02 12 22", //
          "03 13 23 33 43 03 13 23", //
          "04 14 24 34 44 04 14 24", //
          "03 13 23 33 43 .. .. ..", //
          "04 14 24 34 44 .. .. ..", //
          "03 13 23 33 43 .. .. .."}},
        {"TopRowsAcrossTheRestBelow",
         std::vector<int>{-1, 2, -1, -1},
         8,
         7,
         {"00 10 20 30 40 00 10 20", //
          "01 11 21 31 41 01 11 21", //
          "02 12 22 32 42 02 12 22", //
          "03 13 23 33 43 03 13 23", //
          "04 14 24 34 44 04 14 24", //
          "02 12 22 32 42 02 12 22", //
          "03 13 23 33 43 03 13 23"}},
        {"EmptyMiddleStaysTransparent",
         std::vector<int>{2, -1, 2, -1},
         9,
         5,
         {"00 10 .. .. .. .. 20 30 40", //
          "01 11 .. .. .. .. 21 31 41", //
          "02 12 .. .. .. .. 22 32 42", //
          "03 13 .. .. .. .. 23 33 43", //
          "04 14 .. .. .. .. 24 34 44"}},
        {"NarrowCanvasRightCornerOverTheLeft",
         std::vector<int>{2, 1, 3, 4},
         3,
         2,
         {"00 30 40", //
          "04 34 44"}},
        {"NoCutTilesTheWholePicture", std::nullopt, 7, 6, wholePictureTiled},
        {"AllMinusOneTilesTheWholePicture", std::vector<int>{-1, -1, -1, -1}, 7, 6, wholePictureTiled},
        {"SizeZeroIsThePicturesOwn",
         std::vector<int>{1, 1, 4, 4},
         0,
         0,
         {"00 10 20 30 40", //
          "01 11 21 31 41", //
          "02 12 22 32 42", //
          "03 13 23 33 43", //
          "04 14 24 34 44"}},
    };
    return all;
}

class TileBitmapCut : public ::testing::TestWithParam<Cut>
{};

TEST_P(TileBitmapCut, PaintsTheExactGrid)
{
    const Cut& cut = GetParam();
    auto picture = CutPicture::make();
    TileBitmap bitmap(picture, cut.slices);

    bitmap.setLayoutBoundsSize(cut.width, cut.height);

    ASSERT_TRUE(bitmap.bitmapData());
    EXPECT_EQ(gridOf(*bitmap.bitmapData(), *picture), cut.expected);
}

INSTANTIATE_TEST_SUITE_P(Cuts, TileBitmapCut, ::testing::ValuesIn(cuts()),
                         [](const ::testing::TestParamInfo<Cut>& info) { return info.param.name; });

// A bitmap paints when its size changes, and only then: the picture is read at that
// moment, not watched.
TEST(TileBitmap, PaintsOnlyWhenItsSizeChanges)
{
    auto picture = CutPicture::make();
    TileBitmap bitmap(picture, std::vector<int>{1, 1, 4, 4});
    bitmap.setLayoutBoundsSize(0, 0);
    std::shared_ptr<BitmapData> first = bitmap.bitmapData();
    picture->setPixel32(0, 0, 0xFF000000);

    bitmap.setLayoutBoundsSize(0, 0);
    bitmap.setLayoutBoundsSize(5, std::numeric_limits<double>::quiet_NaN());

    EXPECT_EQ(bitmap.bitmapData(), first);
    EXPECT_EQ(first->getPixel32(0, 0), CutPicture::colorAt(0, 0));
    bitmap.setLayoutBoundsSize(6, 5);
    EXPECT_EQ(bitmap.bitmapData()->getPixel32(0, 0), 0xFF000000u);
}

// Fractions of a pixel are cut; less than a whole pixel shows nothing; a canvas too
// large to make changes nothing, so the last picture stays and a sane size paints.
TEST(TileBitmap, OddSizes)
{
    auto picture = CutPicture::make();
    TileBitmap bitmap(picture, std::vector<int>{1, 1, 4, 4});

    bitmap.setLayoutBoundsSize(8.9, 7.2);
    ASSERT_TRUE(bitmap.bitmapData());
    EXPECT_EQ(bitmap.bitmapData()->rect(), QRect(0, 0, 8, 7));

    std::shared_ptr<BitmapData> shown = bitmap.bitmapData();
    bitmap.setLayoutBoundsSize(1.0e9, 1.0e9);
    EXPECT_EQ(bitmap.bitmapData(), shown);
    bitmap.setLayoutBoundsSize(40000, 10);
    EXPECT_EQ(bitmap.bitmapData(), shown);
    bitmap.setLayoutBoundsSize(6, 6);
    ASSERT_TRUE(bitmap.bitmapData());
    EXPECT_EQ(bitmap.bitmapData()->rect(), QRect(0, 0, 6, 6));

    bitmap.setLayoutBoundsSize(0.5, 6);
    EXPECT_FALSE(bitmap.bitmapData());
    bitmap.setLayoutBoundsSize(-3, 6);
    EXPECT_FALSE(bitmap.bitmapData());
    bitmap.setLayoutBoundsSize(6, 6);
    EXPECT_TRUE(bitmap.bitmapData());
}

TEST(TileBitmap, SlicesOfAStyleValue)
{
    using platform::ui::StyleValue;
    EXPECT_EQ(TileBitmap::slicesOf(StyleValue(std::vector<StyleValue>{19, 19.7, -1, "x"})),
              (std::vector<int>{19, 19, -1, 0}));
    EXPECT_EQ(TileBitmap::slicesOf(StyleValue()), std::nullopt);
    EXPECT_EQ(TileBitmap::slicesOf(StyleValue("19,19")), std::nullopt);
}

// The board of cuts at each phone density, each canvas enlarged without smoothing: a
// canvas pixel is a square of one picture colour on the screen, and a transparent one
// shows the checkerboard. Every picture is written under shots/.
class TileBitmapBoardPicture : public ::testing::TestWithParam<int>
{};

TEST_P(TileBitmapBoardPicture, EnlargedCanvasesShowThePicturePixels)
{
    testing::ui::StageHarness harness(GetParam());
    testing::ui::findFixture("tilebitmaps")->build(harness);
    harness.advanceFrames(1);
    QImage screen = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    testing::ui::writeShot("TileBitmap", "tilebitmaps", GetParam(), screen);

    platform::ui::DisplayObject& content = harness.stage().content();
    ASSERT_EQ(content.numChildren(), static_cast<int>(testing::ui::TileBitmapBoard::cuts().size()));
    // The nine-slice cell: the centre of canvas pixel (7, 6) is picture pixel (4, 4),
    // that of (3, 2) picture pixel (3, 2).
    platform::ui::DisplayObject& nineSlice = *content.getChildAt(1);
    double scale = 10.0 * GetParam() / 160;
    auto colourAt = [&](int x, int y) {
        QPointF at = nineSlice.mapToScene(QPointF((x + 0.5) * scale, (y + 0.5) * scale));
        return screen.pixel(static_cast<int>(at.x()), static_cast<int>(at.y())) & 0xFFFFFF;
    };
    EXPECT_EQ(colourAt(7, 6), CutPicture::colorAt(4, 4) & 0xFFFFFF);
    EXPECT_EQ(colourAt(3, 2), CutPicture::colorAt(3, 2) & 0xFFFFFF);
    EXPECT_EQ(colourAt(0, 0), CutPicture::colorAt(0, 0) & 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Densities, TileBitmapBoardPicture, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::core
