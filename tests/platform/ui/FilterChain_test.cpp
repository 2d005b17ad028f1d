#include <QImage>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/FilterChain.h"
#include "platform/ui/FilterEffect.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Shape.h"
#include "support/ui/Pixels.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

// A white opaque square of 10 pixels at (10, 10) of a transparent 30 x 30 picture.
PlacedImage square()
{
    QImage image(30, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            image.setPixel(x, y, 0xFFFFFFFF);
    return {image, QPoint(0, 0)};
}

// The pixel at a point of the original picture's coordinates, premultiplied.
QRgb at(const PlacedImage& result, int x, int y)
{
    QPoint inside = QPoint(x, y) - result.origin;
    if (!result.image.rect().contains(inside))
        return 0;
    return result.image.pixel(inside);
}

DropShadowFilter shadow(double distance, double angle)
{
    DropShadowFilter filter;
    filter.distance = distance;
    filter.angle = angle;
    filter.blurX = filter.blurY = 1; // no blur: the edges are exact
    return filter;
}

TEST(FilterChain, ShadowsGlowsAndTheirModes)
{
    DropShadowFilter knockout = shadow(4, 45);
    knockout.knockout = true;
    DropShadowFilter hidden = shadow(4, 45);
    hidden.hideObject = true;
    DropShadowFilter inner = shadow(4, 45);
    inner.inner = true;
    GlowFilter glow{0x00FF00, 1, 1, 1, 1, 1};
    struct Probe
    {
        int x;
        int y;
        QRgb pixel;
    };
    struct Case
    {
        const char* name;
        Filter filter;
        std::vector<Probe> probes;
    };
    const QRgb black = 0xFF000000;
    const QRgb white = 0xFFFFFFFF;
    const std::vector<Case> cases = {
        // 45 degrees is down and to the right: 4 * cos 45 rounds to 3 pixels each way.
        {"shadow at 45 degrees",
         shadow(4, 45),
         {{15, 15, white}, {21, 21, black}, {22, 22, black}, {8, 8, 0}, {23, 23, 0}}},
        {"shadow at 90 degrees falls straight down", shadow(4, 90), {{15, 22, black}, {21, 15, 0}}},
        {"knockout clears the object and keeps the shadow beyond it", knockout, {{15, 15, 0}, {21, 21, black}}},
        {"hidden object: the whole shadow, nothing of the object",
         hidden,
         {{15, 15, black}, {11, 11, 0}, {21, 21, black}}},
        {"inner shadow darkens inside along the top left", inner, {{11, 11, black}, {18, 18, white}, {8, 8, 0}}},
        {"glow surrounds the object", glow, {{15, 15, white}, {9, 15, 0}}},
    };
    for (const Case& c : cases) {
        PlacedImage result = FilterChain::apply(square(), {c.filter});
        for (const Probe& p : c.probes)
            EXPECT_EQ(at(result, p.x, p.y), p.pixel) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(FilterChain, BlurStrengthAndAlphaShapeTheCoverage)
{
    GlowFilter glow{0x000000, 0.5, 1, 1, 1, 1};
    glow.blurX = glow.blurY = 5;
    PlacedImage soft = FilterChain::apply(square(), {glow});
    // A box of 5 reaches 2 pixels beyond the edge, fading.
    int near = qAlpha(at(soft, 9, 15));
    int far = qAlpha(at(soft, 8, 15));
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0);
    EXPECT_EQ(qAlpha(at(soft, 7, 15)), 0);
    EXPECT_LE(near, 128);
    glow.strength = 4;
    PlacedImage strong = FilterChain::apply(square(), {glow});
    EXPECT_GT(qAlpha(at(strong, 9, 15)), near);
    // Two passes spread further than one.
    glow.strength = 1;
    glow.quality = 2;
    EXPECT_GT(qAlpha(at(FilterChain::apply(square(), {glow}), 7, 15)), 0);
}

TEST(FilterChain, ReachCoversWhatTheFiltersDraw)
{
    DropShadowFilter drop = shadow(8, 0);
    drop.blurX = drop.blurY = 4;
    QMargins reach = FilterChain::reach({drop});
    EXPECT_EQ(reach.right(), 8 + 3);
    EXPECT_EQ(reach.left(), 3);
    PlacedImage result = FilterChain::apply(square(), {drop});
    EXPECT_EQ(result.image.width(), 30 + reach.left() + reach.right());
    EXPECT_EQ(result.origin, QPoint(-reach.left(), -reach.top()));
}

// The filtered picture is kept while the object only moves; a change of its drawing
// runs the filters again.
TEST(FilterEffect, RunsTheFiltersOnlyWhenThePixelsChange)
{
    testing::ui::StageHarness harness;
    auto* box = harness.stage().content().addChild(std::make_unique<Shape>());
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 40, 40);
    box->graphics().endFill();
    box->setFilters({DropShadowFilter{}});
    auto* effect = dynamic_cast<FilterEffect*>(box->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    renderToImage(harness.stage(), QSize(200, 200));
    int first = effect->renders();
    EXPECT_EQ(first, 1);
    box->setPos(30, 30);
    renderToImage(harness.stage(), QSize(200, 200));
    EXPECT_EQ(effect->renders(), first);
    box->graphics().beginFill(0x00FF00);
    box->graphics().drawRect(0, 0, 10, 10);
    box->graphics().endFill();
    renderToImage(harness.stage(), QSize(200, 200));
    EXPECT_EQ(effect->renders(), first + 1);
    box->setFilters({});
    EXPECT_EQ(box->graphicsEffect(), nullptr);
}

// A kept picture stays while the object moves with its parent, as the rows of a list
// do while it scrolls: only a change of its own drawing paints it again.
TEST(FilterEffect, KeptPictureStaysWhileTheParentScrolls)
{
    testing::ui::StageHarness harness;
    auto* list = harness.stage().content().addChild(std::make_unique<DisplayObject>());
    auto* row = list->addChild(std::make_unique<Shape>());
    row->graphics().beginFill(0x2B6CB0);
    row->graphics().drawRect(0, 0, 100, 40);
    row->graphics().endFill();
    row->setPos(0, 100);
    row->setCacheAsBitmap(true);
    auto* effect = dynamic_cast<FilterEffect*>(row->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    renderToImage(harness.stage(), QSize(200, 200));
    ASSERT_EQ(effect->renders(), 1);
    for (int step = 1; step <= 5; ++step) {
        list->setScrollRect(QRectF(0, 7 * step, 200, 200));
        QImage image = renderToImage(harness.stage(), QSize(200, 200));
        EXPECT_EQ(testing::ui::colorAt(image, 50, 100 - 7 * step + 20).b, 0xB0);
        EXPECT_EQ(testing::ui::colorAt(image, 50, 100 - 7 * step - 1).b, 0xFF);
    }
    EXPECT_EQ(effect->renders(), 1);
    row->graphics().beginFill(0x00FF00);
    row->graphics().drawRect(0, 0, 10, 10);
    row->graphics().endFill();
    renderToImage(harness.stage(), QSize(200, 200));
    EXPECT_EQ(effect->renders(), 2);
}

// Rows scrolled out of their list's clip, or below the picture, are not rendered at
// all; one that comes into view is.
TEST(FilterEffect, NothingRenderedWhereNothingShows)
{
    testing::ui::StageHarness harness;
    auto* list = harness.stage().content().addChild(std::make_unique<DisplayObject>());
    list->setScrollRect(QRectF(0, 0, 200, 100));
    std::vector<FilterEffect*> effects;
    for (int i = 0; i < 10; ++i) {
        auto* row = list->addChild(std::make_unique<Shape>());
        row->graphics().beginFill(0x2B6CB0);
        row->graphics().drawRect(0, 0, 200, 40);
        row->graphics().endFill();
        row->setPos(0, 50 * i);
        row->setCacheAsBitmap(true);
        effects.push_back(dynamic_cast<FilterEffect*>(row->graphicsEffect()));
    }
    auto rendered = [&] {
        std::vector<int> counts;
        for (FilterEffect* effect : effects)
            counts.push_back(effect->renders());
        return counts;
    };
    renderToImage(harness.stage(), QSize(200, 400));
    EXPECT_EQ(rendered(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    list->setScrollRect(QRectF(0, 120, 200, 100));
    renderToImage(harness.stage(), QSize(200, 400));
    EXPECT_EQ(rendered(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
}

// "add" adds an object's colours, children and all, to what lies under it, so a
// darker colour still lightens; painting it over covers what lies under it. Going
// back to painting over drops the picture the blend needed.
TEST(FilterEffect, AddBlendLightensWhatLiesUnder)
{
    testing::ui::StageHarness harness;
    harness.stage().setColor(0x808080);
    auto* group = harness.stage().content().addChild(std::make_unique<DisplayObject>());
    auto* square = group->addChild(std::make_unique<Shape>());
    square->graphics().beginFill(0x402010);
    square->graphics().drawRect(0, 0, 40, 40);
    square->graphics().endFill();
    EXPECT_EQ(group->graphicsEffect(), nullptr);

    QImage over = renderToImage(harness.stage(), QSize(60, 60));
    EXPECT_EQ(QColor(over.pixel(20, 20)), QColor(0x40, 0x20, 0x10));

    group->setBlendMode(BlendMode::Add);
    ASSERT_NE(group->graphicsEffect(), nullptr);
    QImage added = renderToImage(harness.stage(), QSize(60, 60));
    EXPECT_EQ(QColor(added.pixel(20, 20)), QColor(0xC0, 0xA0, 0x90));
    EXPECT_EQ(QColor(added.pixel(50, 50)), QColor(0x80, 0x80, 0x80));

    group->setBlendMode(BlendMode::Normal);
    EXPECT_EQ(group->graphicsEffect(), nullptr);
    EXPECT_EQ(QColor(renderToImage(harness.stage(), QSize(60, 60)).pixel(20, 20)), QColor(0x40, 0x20, 0x10));
}

} // namespace
} // namespace tivora::platform::ui
