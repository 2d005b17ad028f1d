/*
 * Draws with the vector graphics of one shape, renders the stage to an image and checks single
 * pixels against colours worked out by hand. The fixture puts the shape on a white stage, so an
 * untouched pixel reads 255 in each channel and translucent fills blend with white. Each render
 * also hands its picture to writeShot under the given name.
 */
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/Shape.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::colorAt;
using testing::ui::near;
using testing::ui::Rgb;

class GraphicsTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    // Owned by the stage's content; the harness keeps it alive for the whole test.
    Shape* shape = nullptr;

    void SetUp() override
    {
        harness.stage().setColor(Qt::white);
        shape = harness.stage().content().addChild(std::make_unique<Shape>());
    }
    QImage render(const char* name)
    {
        QImage image = renderToImage(harness.stage(), QSize(200, 120));
        testing::ui::writeShot("Graphics", name, 160, image);
        return image;
    }
};

// A gradient runs across its box; turned a quarter, from top to bottom.
TEST_F(GraphicsTest, LinearGradientsRunAcrossTheirBox)
{
    auto& g = shape->graphics();
    g.beginGradientFill({0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, {100, 50, 0, 0, 0});
    g.drawRect(0, 0, 100, 50);
    // The box is 100 x 60 at (100, 50), matching the rectangle drawn next. Row 51 lies about 1.5 /
    // 60 of the way down, which gives a grey near 6, and row 108 one near 249.
    g.beginGradientFill({0x000000, 0xFFFFFF}, {1, 1}, {0, 255}, {100, 60, std::numbers::pi / 2, 100, 50});
    g.drawRect(100, 50, 100, 60);
    g.endFill();
    QImage image = render("gradients");
    EXPECT_TRUE(near(colorAt(image, 1, 25), {255, 0, 0}, 8));
    EXPECT_TRUE(near(colorAt(image, 98, 25), {0, 0, 255}, 8));
    EXPECT_TRUE(near(colorAt(image, 50, 25), {128, 0, 128}, 10));
    EXPECT_LT(colorAt(image, 150, 51).r, 12);
    EXPECT_GT(colorAt(image, 150, 108).r, 243);
    EXPECT_NEAR(colorAt(image, 110, 80).r, colorAt(image, 190, 80).r, 2) << "even across";
}

TEST_F(GraphicsTest, FillsOfAnyOpacityAndLinesOverThem)
{
    auto& g = shape->graphics();
    g.beginFill(0x000000, 0.25);
    g.lineStyle(4, 0xFF0000);
    g.drawRect(10, 10, 80, 80);
    g.endFill();
    QImage image = render("fill-and-line");
    // A quarter of black over white leaves 255 * 0.75, about 191.
    EXPECT_TRUE(near(colorAt(image, 50, 50), {191, 191, 191}, 1));
    // The line is centred on the edge at x 10 and covers 8 to 12, so this pixel is in the fill as
    // well; pure red shows that the line is painted on top.
    EXPECT_TRUE(near(colorAt(image, 10, 50), {255, 0, 0}, 1));
}

// Lines show as they are drawn, without an end of fill; a curve bends towards its
// control point.
TEST_F(GraphicsTest, OpenLinesAndQuadraticCurves)
{
    auto& g = shape->graphics();
    g.lineStyle(3, 0x000000);
    g.moveTo(10, 100);
    g.curveTo(60, 0, 110, 100);
    QImage image = render("curve");
    // Halfway along, y is 100 / 4 + 0 / 2 + 100 / 4 = 50.
    EXPECT_LT(colorAt(image, 60, 50).r, 64) << "the curve's top lies halfway to its control point";
    EXPECT_EQ(colorAt(image, 60, 20).r, 255);
    EXPECT_TRUE(shape->contentRect().contains(QRectF(10, 50, 100, 50)));
    g.clear();
    EXPECT_TRUE(g.empty());
    EXPECT_EQ(colorAt(render("cleared"), 60, 50).r, 255);
}

TEST_F(GraphicsTest, EllipsesAndRoundedCorners)
{
    auto& g = shape->graphics();
    g.beginFill(0x000000);
    g.drawEllipse(0, 0, 100, 50);
    g.drawRoundRect(110, 0, 80, 50, 40);
    g.endFill();
    QImage image = render("round");
    EXPECT_EQ(colorAt(image, 50, 25).r, 0);
    EXPECT_EQ(colorAt(image, 3, 3).r, 255) << "outside the ellipse";
    EXPECT_EQ(colorAt(image, 112, 2).r, 255) << "cut corner";
    EXPECT_EQ(colorAt(image, 150, 2).r, 0);
}

} // namespace
} // namespace tivora::platform::ui
