#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLayoutCache.h"
#include "support/ui/Pixels.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::inkBox;
using testing::ui::Rgb;
using testing::ui::StageHarness;

TextFormat sized(double size)
{
    TextFormat format;
    format.size = size;
    return format;
}

std::unique_ptr<TextField> field(const QString& text, const TextFormat& format, bool wrap = false, double width = 0)
{
    auto made = std::make_unique<TextField>();
    made->setDefaultTextFormat(format);
    made->setAutoSize(TextField::AutoSize::Left);
    made->setWordWrap(wrap);
    if (wrap)
        made->setWidth(width);
    made->setText(text);
    return made;
}

// A field laid out after another with the same text gets its own layout wherever one
// thing its layout depends on differs: the measures match a field laid out alone.
TEST(TextLayoutCache, LayoutsDifferWhereTheirMakingDiffers)
{
    const QString words = "Call the plumber about the kitchen sink";
    struct Case
    {
        const char* what;
        std::unique_ptr<TextField> first;
        std::unique_ptr<TextField> second;
    };
    std::vector<Case> cases;
    cases.push_back({"width", field(words, sized(16), true, 90), field(words, sized(16), true, 400)});
    cases.push_back({"wrapping", field(words, sized(16), true, 90), field(words, sized(16))});
    cases.push_back({"size", field(words, sized(12)), field(words, sized(24))});
    cases.push_back({"text", field(words, sized(16)), field(words + " today", sized(16))});
    for (Case& c : cases) {
        const double firstWidth = c.first->textWidth();
        const int firstLines = c.first->numLines();
        const double secondWidth = c.second->textWidth();
        const int secondLines = c.second->numLines();
        EXPECT_TRUE(firstWidth != secondWidth || firstLines != secondLines) << c.what;
        EXPECT_EQ(c.first->textWidth(), firstWidth) << c.what;
        EXPECT_EQ(c.first->numLines(), firstLines) << c.what;
    }
    auto narrow = field(words, sized(16), true, 90);
    EXPECT_GT(narrow->numLines(), 1);
    EXPECT_EQ(field(words, sized(16), true, 400)->numLines(), 1);
}

// How many pixels of `box` are near `color`.
int pixelsNear(const QImage& image, const QRect& box, Rgb color)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += testing::ui::near(testing::ui::colorAt(image, x, y), color, 60) ? 1 : 0;
    return count;
}

// Two fields with the same text in two colours each paint their own colour.
TEST(TextLayoutCache, SameTextInAnotherColourPaintsThatColour)
{
    StageHarness harness;
    harness.stage().setColor(Qt::white);
    TextFormat black = sized(20);
    black.color = 0x000000;
    TextFormat red = sized(20);
    red.color = 0xFF0000;
    harness.stage().content().addChild(field("Groceries", black))->setPos(10, 10);
    harness.stage().content().addChild(field("Groceries", red))->setPos(10, 50);
    QImage image = renderToImage(harness.stage(), QSize(200, 90));
    const Rgb white{255, 255, 255};
    auto blackInk = inkBox(image, QRect(0, 0, 200, 45), white, 40);
    auto redInk = inkBox(image, QRect(0, 45, 200, 45), white, 40);
    ASSERT_TRUE(blackInk && redInk);
    EXPECT_GT(pixelsNear(image, *redInk, Rgb{255, 0, 0}), 20);
    EXPECT_GT(pixelsNear(image, *blackInk, Rgb{0, 0, 0}), 20);
}

// The cache keeps no more than its bound; a field whose layout it dropped still shows
// it, and one that changes its text leaves the others sharing the old layout alone.
TEST(TextLayoutCache, BoundedAndLayoutsStayWithTheirFields)
{
    auto kept = field("Renew the passport", sized(18));
    auto sharing = field("Renew the passport", sized(18));
    const double width = kept->textWidth();
    EXPECT_EQ(sharing->textWidth(), width);
    sharing->setText("Renew");
    EXPECT_LT(sharing->textWidth(), width);
    EXPECT_EQ(kept->textWidth(), width);

    for (std::size_t i = 0; i < TextLayoutCache::CAPACITY + 10; ++i)
        EXPECT_GT(field("Task " + QString::number(i), sized(18))->textWidth(), 0);
    EXPECT_EQ(TextLayoutCache::size(), TextLayoutCache::CAPACITY);
    EXPECT_EQ(kept->textWidth(), width);
    EXPECT_EQ(kept->numLines(), 1);
    EXPECT_EQ(field("Renew the passport", sized(18))->textWidth(), width);
}

} // namespace
} // namespace tivora::platform::ui
