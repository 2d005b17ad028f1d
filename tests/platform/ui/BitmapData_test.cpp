#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::colorAt;
using testing::ui::inkBox;

TEST(BitmapData, PixelsGoInAndOutAsPlainColours)
{
    BitmapData data(4, 4, true, 0);
    data.setPixel32(1, 1, 0x80FF0000);
    QRgb read = data.getPixel32(1, 1);
    EXPECT_EQ(qAlpha(read), 0x80);
    EXPECT_NEAR(qRed(read), 0xFF, 1);
    EXPECT_EQ(data.getPixel32(0, 0), 0u);
    EXPECT_EQ(data.getPixel32(9, 9), 0u);

    // A bitmap that is not transparent stays opaque whatever it is given.
    BitmapData opaque(4, 4, false, 0x00112233);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF112233u);
    opaque.setPixel32(2, 2, 0x10FFFFFF);
    EXPECT_EQ(opaque.getPixel32(2, 2), 0xFFFFFFFFu);
}

// The scale-9 painter's tiles are copies that replace what lies below, alpha included.
TEST(BitmapData, CopyPixelsReplacesAlphaIncluded)
{
    BitmapData source(4, 4, true, 0x00000000);
    source.fillRect(QRect(0, 0, 2, 4), 0x800000FF);
    BitmapData target(6, 6, true, 0xFFFF0000);
    target.copyPixels(source, QRect(0, 0, 4, 4), QPoint(1, 1));
    EXPECT_EQ(qAlpha(target.getPixel32(1, 1)), 0x80);
    EXPECT_NEAR(qBlue(target.getPixel32(1, 1)), 0xFF, 1);
    EXPECT_EQ(qRed(target.getPixel32(1, 1)), 0);
    EXPECT_EQ(target.getPixel32(3, 3), 0u);
    EXPECT_EQ(target.getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(5, 5), 0xFFFF0000u);
}

TEST(BitmapData, CopyPixelsLeavesOutWhatFallsOutside)
{
    BitmapData source(4, 4, true, 0xFF00FF00);
    BitmapData target(4, 4, true, 0);
    target.copyPixels(source, QRect(-2, 0, 4, 4), QPoint(3, 2));
    // The area's first two columns lie left of the source; the two that exist would
    // land at x 5 and 6, beyond the target: nothing is copied.
    EXPECT_EQ(target.getPixel32(3, 2), 0u);
    target.copyPixels(source, QRect(0, 0, 4, 4), QPoint(2, 3));
    EXPECT_EQ(target.getPixel32(3, 3), 0xFF00FF00u);
    EXPECT_EQ(target.getPixel32(1, 3), 0u);
    EXPECT_EQ(target.getPixel32(3, 2), 0u);
}

// A notice drawn once into a picture while it is on no stage: its background and text
// land where they sit inside it, whatever the notice's own position.
TEST(BitmapData, DrawRendersASubtreeOffTheStage)
{
    DisplayObject notice;
    notice.setPos(500, 500);
    notice.setAlpha(0.1);
    auto* background = notice.addChild(std::make_unique<Shape>());
    background->graphics().beginFill(0x000000, 0.6);
    background->graphics().drawRect(0, 0, 120, 30);
    background->graphics().endFill();
    auto* text = notice.addChild(std::make_unique<TextField>());
    TextFormat white;
    white.color = 0xFFFFFF;
    white.size = 14;
    text->setDefaultTextFormat(white);
    text->setAutoSize(TextField::AutoSize::Left);
    text->setText("Task added");
    text->setPos(10, 5);

    BitmapData picture(120, 30, true, 0);
    picture.draw(notice);
    EXPECT_EQ(qAlpha(picture.getPixel32(2, 2)), 153);
    auto ink = inkBox(picture.image(), picture.rect(), {0, 0, 0}, 60);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->left(), 10);
    EXPECT_GE(ink->top(), 5);

    testing::ui::StageHarness harness;
    harness.stage().setColor(Qt::white);
    auto shared = std::make_shared<BitmapData>(120, 30, true, 0);
    shared->draw(notice);
    auto* shown = harness.stage().content().addChild(std::make_unique<Bitmap>(shared));
    shown->setPos(20, 20);
    QImage image = renderToImage(harness.stage(), QSize(160, 70));
    testing::ui::writeShot("BitmapData", "notice", 160, image);
    EXPECT_TRUE(testing::ui::near(colorAt(image, 22, 22), {102, 102, 102}, 2));
}

TEST(BitmapData, ShownPixelsFollowTheirChanges)
{
    testing::ui::StageHarness harness;
    auto data = std::make_shared<BitmapData>(10, 10, false, 0xFF0000FF);
    harness.stage().content().addChild(std::make_unique<Bitmap>(data));
    EXPECT_TRUE(testing::ui::near(colorAt(renderToImage(harness.stage(), QSize(10, 10)), 5, 5), {0, 0, 255}, 0));
    data->fillRect(QRect(0, 0, 10, 10), 0xFF00FF00);
    EXPECT_TRUE(testing::ui::near(colorAt(renderToImage(harness.stage(), QSize(10, 10)), 5, 5), {0, 255, 0}, 0));
}

} // namespace
} // namespace tivora::platform::ui
