/*
 * Renders the splash screen offscreen and checks its pixels: a slate fill to the corners with one
 * picture in the middle, at first and after a resize. Each test builds a stage at a density, adds
 * a MobilePreloader2 to the stage's splash layer and only then takes the image. Densities without
 * a picture must leave the layer empty.
 */
#include <QImage>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "shell/ui/MobilePreloader2.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::shell::ui {
namespace {

using testing::ui::colorAt;
using testing::ui::inkBox;
using testing::ui::near;
using testing::ui::Rgb;

const Rgb SLATE{0x3B, 0x40, 0x48};

QImage screenOf(testing::ui::StageHarness& harness)
{
    return platform::ui::renderToImage(harness.stage(), harness.stage().size());
}

// The ASSERT inside ends only this helper, not the calling test, so callers use it as their last
// step.
void expectFilledWithThePictureCentred(const QImage& screen)
{
    const int w = screen.width();
    const int h = screen.height();
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_TRUE(near(colorAt(screen, x, y), SLATE, 2)) << "corner " << x << "," << y;
    auto ink = inkBox(screen, screen.rect(), SLATE);
    ASSERT_TRUE(ink);
    // A pixel's middle lies half a pixel past its index: ink over columns 110 to 209 of a 320 wide
    // screen has centre index 159, so 159.5 against 160. The tolerance of 1.5 absorbs such
    // rounding.
    EXPECT_NEAR(ink->center().x() + 0.5, w / 2.0, 1.5);
    EXPECT_NEAR(ink->center().y() + 0.5, h / 2.0, 1.5);
    EXPECT_LT(ink->width(), w / 2) << "the mark, not a second fill";
}

class SplashAtDensity : public ::testing::TestWithParam<int>
{};

TEST_P(SplashAtDensity, FillsTheStageAroundTheCentredPicture)
{
    testing::ui::StageHarness harness(GetParam());
    harness.stage().splash().addChild(std::make_unique<MobilePreloader2>(harness.stage()));
    QImage screen = screenOf(harness);
    testing::ui::writeShot("Splash", "splash", GetParam(), screen);
    expectFilledWithThePictureCentred(screen);
}

TEST_P(SplashAtDensity, FillsTheNewAreaAfterAResize)
{
    testing::ui::StageHarness harness(GetParam());
    harness.stage().splash().addChild(std::make_unique<MobilePreloader2>(harness.stage()));
    // Resized after the splash was added, so it must lay itself out again. A picture left at the
    // old centre would be 60 pixels off across and 100 down, far beyond the tolerance.
    QSize larger = harness.stage().size() + QSize(120, 200);
    harness.stage().setSize(larger);
    QImage screen = screenOf(harness);
    testing::ui::writeShot("Splash", "splash-resized", GetParam(), screen);
    ASSERT_EQ(screen.size(), larger);
    expectFilledWithThePictureCentred(screen);
}

TEST_P(SplashAtDensity, GoldenPicture)
{
    testing::ui::StageHarness harness(GetParam());
    harness.stage().splash().addChild(std::make_unique<MobilePreloader2>(harness.stage()));
    auto result = testing::ui::compareWithGolden("Splash", "splash", GetParam(), screenOf(harness));
    EXPECT_TRUE(result.matches) << result.detail;
}

// The generator turns 160 into the suffix "160dpi", which names the density in a failure.
INSTANTIATE_TEST_SUITE_P(MobilePreloader2, SplashAtDensity, ::testing::Values(160, 240, 320),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

TEST(MobilePreloader2Test, ChoosesThePictureOfTheDensityOnly)
{
    for (int dpi : {160, 240, 320})
        EXPECT_FALSE(MobilePreloader2::splashImageFor(dpi).isNull()) << dpi;
    // Only exact densities match: 241 is not rounded down to 240, nor 213 up to it.
    for (int dpi : {120, 213, 241, 480})
        EXPECT_TRUE(MobilePreloader2::splashImageFor(dpi).isNull()) << dpi;
    EXPECT_LT(MobilePreloader2::splashImageFor(160).width(), MobilePreloader2::splashImageFor(320).width());
}

// A 213 DPI phone has no picture of its own, and then no fill: the screen below shows.
TEST(MobilePreloader2Test, AnotherDensityShowsNothing)
{
    testing::ui::StageHarness harness(213);
    auto* splash = harness.stage().splash().addChild(std::make_unique<MobilePreloader2>(harness.stage()));
    // The resize must not bring a fill or picture in late either.
    harness.stage().setSize(harness.stage().size() + QSize(10, 10));
    QImage screen = screenOf(harness);
    testing::ui::writeShot("Splash", "splash", 213, screen);
    EXPECT_EQ(splash->numChildren(), 0);
    EXPECT_TRUE(splash->graphics().empty());
    // Measured against the corner's own colour, no ink means the whole screen is uniform; the next
    // check then rules out that this one colour is the slate fill.
    EXPECT_FALSE(inkBox(screen, screen.rect(), colorAt(screen, 0, 0)));
    EXPECT_FALSE(near(colorAt(screen, 0, 0), SLATE, 40));
}

} // namespace
} // namespace tivora::shell::ui
