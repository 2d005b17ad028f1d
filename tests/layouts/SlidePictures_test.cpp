#include <QImage>
#include <QRect>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "layouts/SmartSlideLayout.h"
#include "layouts/ViewStack.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "support/ui/ListScreen.h"
#include "support/ui/ListView.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/SlideScreen.h"
#include "support/ui/StageHarness.h"

namespace tivora::layouts {
namespace {

using tivora::testing::ui::colorAt;
using tivora::testing::ui::describe;
using tivora::testing::ui::ListScreen;
using tivora::testing::ui::Rgb;
using tivora::testing::ui::SlideScreen;

Rgb rgbOf(unsigned color)
{
    return {static_cast<int>((color >> 16) & 0xFF), static_cast<int>((color >> 8) & 0xFF),
            static_cast<int>(color & 0xFF)};
}

// Half-way down a bar of two colours.
Rgb barMiddle(unsigned top, unsigned bottom)
{
    Rgb a = rgbOf(top);
    Rgb b = rgbOf(bottom);
    return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2};
}

// The fixture "slide" at each density: rendered once after its first layout pass and
// once 20 frames later, part-way through the slide from the Inbox to Today, as
// `uishot --fixture slide --frames 20` renders it. Both pictures are written under
// shots/.
class SlidePicturesTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        harness = std::make_unique<tivora::testing::ui::StageHarness>(GetParam());
        parts = SlideScreen::build(*harness);
        platform::ui::Stage& stage = harness->stage();
        before = platform::ui::renderToImage(stage, stage.size());
        tivora::testing::ui::writeShot("SlideScreen", "slide-start", GetParam(), before);
        harness->advanceFrames(20);
        during = platform::ui::renderToImage(stage, stage.size());
        tivora::testing::ui::writeShot("SlideScreen", "slide", GetParam(), during);
        area = SlideScreen::stackArea(stage.densityClass(), stage.stageWidth(), stage.stageHeight()).toRect();
        u = stage.densityClass() / 160.0;
    }

    std::unique_ptr<tivora::testing::ui::StageHarness> harness;
    SlideScreen::Parts parts{};
    QImage before;
    QImage during;
    QRect area;
    double u = 1;
};

// The views slide past the stack's edges, but nothing of them is drawn outside its
// clip: every pixel there is as it was before the slide.
TEST_P(SlidePicturesTest, DrawsNothingOutsideTheStack)
{
    ASSERT_EQ(before.size(), during.size());
    int changed = 0;
    for (int y = 0; y < during.height(); ++y)
        for (int x = 0; x < during.width(); ++x)
            if (!area.contains(x, y) && before.pixel(x, y) != during.pixel(x, y))
                ++changed;
    EXPECT_EQ(changed, 0);
    int barY = area.top() + static_cast<int>(ListScreen::barHeight(u) / 2);
    Rgb backdrop = rgbOf(SlideScreen::BACKDROP);
    EXPECT_TRUE(tivora::testing::ui::near(colorAt(during, area.left() - 1, barY), backdrop, 2));
    EXPECT_TRUE(tivora::testing::ui::near(colorAt(during, area.right() + 1, barY), backdrop, 2));
}

// Part-way: each view is drawn where its tween has moved it, the Inbox going out to
// the left, Today coming in from the right.
TEST_P(SlidePicturesTest, ShowsEachViewAtItsTweenedPlace)
{
    double incoming = parts.today->x();
    double outgoing = parts.inbox->x();
    ASSERT_GT(incoming, area.width() * 0.1);
    ASSERT_LT(incoming, area.width() * 0.9);
    EXPECT_NEAR(outgoing, incoming - area.width(), 1.0);

    int seam = area.left() + static_cast<int>(std::round(incoming));
    int barY = area.top() + static_cast<int>(ListScreen::barHeight(u) / 2);
    int reach = static_cast<int>(4 * u);
    Rgb inbox = barMiddle(SlideScreen::INBOX_BAR_TOP, SlideScreen::INBOX_BAR_BOTTOM);
    Rgb today = barMiddle(SlideScreen::TODAY_BAR_TOP, SlideScreen::TODAY_BAR_BOTTOM);
    for (int x : {area.left() + 2, seam - reach}) {
        Rgb seen = colorAt(during, x, barY);
        EXPECT_TRUE(tivora::testing::ui::near(seen, inbox, 12)) << "x " << x << ": " << describe(seen);
    }
    for (int x : {seam + reach, area.right() - 2}) {
        Rgb seen = colorAt(during, x, barY);
        EXPECT_TRUE(tivora::testing::ui::near(seen, today, 12)) << "x " << x << ": " << describe(seen);
    }
    // Both views' rows are drawn too: a row's white page on either side of the seam.
    int rowY = area.top() + static_cast<int>(ListScreen::barHeight(u) + u);
    Rgb page{0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(tivora::testing::ui::near(colorAt(during, seam - reach, rowY), page, 8));
    EXPECT_TRUE(tivora::testing::ui::near(colorAt(during, seam + reach, rowY), page, 8));
}

INSTANTIATE_TEST_SUITE_P(Densities, SlidePicturesTest, ::testing::Values(160, 240, 320),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

} // namespace
} // namespace tivora::layouts
