/*
 * Draws one demo scene at three densities and checks the picture both as a whole and at chosen
 * points. SetUp builds the scene, runs a frame, renders the image and looks up where the parts
 * lie; the tests then only read image and places. The two belong together only because both come
 * from the same density. The golden comparison catches any difference beyond what it tolerates,
 * while the point checks say which effect is wrong.
 */
#include <QImage>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "support/ui/Fixtures.h"
#include "support/ui/Pixels.h"
#include "support/ui/PlatformDemo.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {
namespace {

// The alpha of the packed colour is dropped, so only red, green and blue are compared.
Rgb rgbOf(QRgb color)
{
    return {qRed(color), qGreen(color), qBlue(color)};
}

// The fixture at each of the phone densities, rendered through the window's paint
// path; every picture is written under shots/ and compared with its golden.
class PlatformDemoTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        harness = std::make_unique<StageHarness>(GetParam());
        findFixture("platform-demo")->build(*harness);
        // The frame has to come between building and rendering, since a stage settles its queued
        // validation during a frame.
        harness->advanceFrames(1);
        image = platform::ui::renderToImage(harness->stage(), harness->stage().size());
        // Written before any check runs, so a failing test leaves its picture behind too.
        writeShot("PlatformDemo", "platform-demo", GetParam(), image);
        places = PlatformDemo::places(GetParam());
    }

    Rgb at(QPoint point) const { return colorAt(image, point.x(), point.y()); }

    std::unique_ptr<StageHarness> harness;
    QImage image;
    PlatformDemo::Places places;
};

TEST_P(PlatformDemoTest, MatchesItsGolden)
{
    GoldenComparison result = compareWithGolden("PlatformDemo", "platform-demo", GetParam(), image);
    EXPECT_TRUE(result.matches) << result.detail;
}

TEST_P(PlatformDemoTest, FillShowsItsColour)
{
    EXPECT_TRUE(near(at(places.fill.center()), rgbOf(PlatformDemo::FILL), 0)) << describe(at(places.fill.center()));
    // The corner pixel must already have the exact fill colour and the point two pixels further
    // out the background, which pins the edge down to within two pixels.
    EXPECT_TRUE(near(at(places.fill.topLeft()), rgbOf(PlatformDemo::FILL), 0));
    EXPECT_TRUE(near(at(places.fill.topLeft() - QPoint(2, 2)), rgbOf(PlatformDemo::BACKGROUND), 0));
}

// 45 degrees: the shadow falls below and to the right of the box, never above or to
// the left of it.
TEST_P(PlatformDemoTest, ShadowFallsBelowRight)
{
    Rgb background = rgbOf(PlatformDemo::BACKGROUND);
    const QRect& box = places.shadowed;
    // At 45 degrees the shadow moves by about 0.71 of its distance along each axis. Half the
    // distance past the corner therefore still lies within it: a distance of 8 moves it by about
    // 5.7, and the point checked is 4 away.
    int reach = static_cast<int>(places.shadowDistance / 2);
    QPoint belowRight = box.bottomRight() + QPoint(reach, reach);
    EXPECT_LT(at(belowRight).r, background.r - 30) << describe(at(belowRight));
    EXPECT_TRUE(near(at(box.topLeft() - QPoint(reach, reach)), background, 2));
    EXPECT_TRUE(near(at(QPoint(box.left() - reach, box.center().y())), background, 2));
    EXPECT_TRUE(near(at(box.center()), rgbOf(PlatformDemo::SHADOWED), 0));
}

TEST_P(PlatformDemoTest, KnockoutClearsTheObject)
{
    Rgb background = rgbOf(PlatformDemo::BACKGROUND);
    const QRect& box = places.knockedOut;
    // Both points lie within the box and must show the background, so neither the object nor its
    // shadow may be seen there. The shadow outside the box has to remain, which the last check
    // makes sure of.
    EXPECT_TRUE(near(at(box.center()), background, 2)) << describe(at(box.center()));
    EXPECT_TRUE(near(at(box.topLeft() + QPoint(1, 1)), background, 2));
    int reach = static_cast<int>(places.shadowDistance / 2);
    EXPECT_LT(at(box.bottomRight() + QPoint(reach, reach)).r, background.r - 30);
}

// Red and green come to 0.5 * 0 + 0.5 * 255 = 127.5 and blue stays at 255. The tolerance of 1
// allows for rounding either way.
TEST_P(PlatformDemoTest, HalfOpacityHalvesTheFill)
{
    // Pure blue at half opacity over white.
    EXPECT_TRUE(near(at(places.half.center()), {128, 128, 255}, 1)) << describe(at(places.half.center()));
}

// The input's text is drawn inside its box and cut where its parent's clip ends.
TEST_P(PlatformDemoTest, InputInkInsideItsBoxCutByTheParentsClip)
{
    Rgb white{255, 255, 255};
    auto inside = inkBox(image, places.inputClip, white, 60);
    // The result is empty when no ink is found, so this must stop the test before the lines below
    // dereference it.
    ASSERT_TRUE(inside);
    EXPECT_TRUE(places.inputClip.contains(*inside));
    // Without this the check beyond the clip would prove nothing, as a text too short to reach the
    // clip would pass it as well.
    EXPECT_GE(inside->right(), places.inputClip.right() - 8 * places.unit) << "the text runs up to the clip";
    // QRect::right() is the last column inside, so the strip starts one further. With a clip
    // ending at 99 and an input ending at 149 it starts at 100, is 50 wide and ends at 149.
    QRect beyond(places.inputClip.right() + 1, places.input.top(), places.input.right() - places.inputClip.right(),
                 places.input.height());
    EXPECT_FALSE(inkBox(image, beyond, rgbOf(PlatformDemo::BACKGROUND), 2)) << "nothing beyond the clip";
}

// The generator names each instance after its density, such as "160dpi", instead of by a bare
// index.
INSTANTIATE_TEST_SUITE_P(Densities, PlatformDemoTest, ::testing::Values(160, 240, 320),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

} // namespace
} // namespace tivora::testing::ui
