/*
 * Checks the stage itself: the order of work within a frame, its layers, size and density, the
 * parsing of window options, drawing quality and focus. Each test builds its own StageHarness
 * where it needs a stage, so nothing carries over between them. Frames run only when a test asks
 * for them, which makes the order of steps within one frame observable.
 */
#include <QGraphicsScene>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Density.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/TextEditor.h"
#include "support/ui/Pixels.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::colorAt;
using testing::ui::StageHarness;

TEST(Stage, FrameStepsTweensThenEnterFrameThenValidationThenPaint)
{
    StageHarness harness;
    Stage& stage = harness.stage();
    std::vector<std::string> order;
    DisplayObject* view = stage.content().addChild(std::make_unique<DisplayObject>());
    // The tween is short enough to finish in the first frame, so its completion can be placed
    // among the other steps.
    stage.tweens().to(*view, "x", 100, 0.01, [&] { order.push_back("tween"); });
    stage.addEventListener(Stage::ENTER_FRAME, [&](events::Event&) {
        order.push_back("enterFrame");
        // Queued from within enterFrame, this still runs in the same frame, before the paint.
        stage.validateAtFrame([&] {
            order.push_back("validate");
            // Work queued by the validation settles in the same frame.
            stage.validateAtFrame([&] { order.push_back("validate again"); });
        });
    });
    stage.setPaintHandler([&] { order.push_back("paint"); });
    harness.advanceFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"tween", "enterFrame", "validate", "validate again", "paint"}));
}

TEST(Stage, LayersStackContentPopupsCalloutsAndSplash)
{
    StageHarness harness;
    Stage& stage = harness.stage();
    // Listed from bottom to top: the position in this list must be the child index on the stage.
    std::vector<DisplayObject*> layers = {&stage.content(), &stage.popups(), &stage.frameworkPopups(), &stage.splash()};
    for (std::size_t i = 0; i < layers.size(); ++i)
        EXPECT_EQ(stage.getChildIndex(layers[i]), static_cast<int>(i));
}

TEST(Stage, ResizeIsAnnounced)
{
    StageHarness harness(240);
    EXPECT_EQ(harness.stage().size(), QSize(480, 800));
    int resizes = 0;
    harness.stage().addEventListener(Stage::RESIZE, [&](events::Event&) { ++resizes; });
    harness.stage().setSize(QSize(800, 480));
    // The same size again is no change, so two calls give one event.
    harness.stage().setSize(QSize(800, 480));
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(harness.stage().scene().sceneRect(), QRectF(0, 0, 800, 480));
}

TEST(Stage, DensityClassesAndPhoneSizes)
{
    struct Case
    {
        int dpi;
        int densityClass;
        QSize phone;
    };
    // The pairs on either side of a limit matter most: 140 still belongs to class 120 and 141
    // already to 160. Other values between two classes, such as 200 and 280, go to the lower one.
    const std::vector<Case> cases = {
        {100, 120, {240, 400}}, {140, 120, {240, 400}},  {141, 160, {320, 480}},   {160, 160, {320, 480}},
        {200, 160, {320, 480}}, {240, 240, {480, 800}},  {280, 240, {480, 800}},   {320, 320, {640, 960}},
        {400, 320, {640, 960}}, {480, 480, {960, 1440}}, {640, 640, {1280, 1920}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(densityClassOf(c.dpi), c.densityClass) << c.dpi;
        // The phone size is looked up by class and not by dpi, so 200 dpi gets the 320 by 480 of
        // class 160.
        EXPECT_EQ(phoneSizeOf(c.densityClass), c.phone) << c.dpi;
        StageHarness harness(c.dpi);
        EXPECT_EQ(harness.stage().densityClass(), c.densityClass) << c.dpi;
    }
}

TEST(Stage, WindowOptionsAreCheckedAgainstTheirRanges)
{
    struct Case
    {
        const char* text;
        std::optional<int> density;
        std::optional<QSize> size;
    };
    // Densities run from 100 to 640 and each side of a size from 100 to 4096, with the values just
    // outside refused. "24O" ends in a letter, so a number followed by anything else is refused as
    // a whole.
    const std::vector<Case> cases = {
        {"100", 100, std::nullopt},
        {"640", 640, std::nullopt},
        {"99", std::nullopt, std::nullopt},
        {"641", std::nullopt, std::nullopt},
        {"24O", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"320x480", std::nullopt, QSize(320, 480)},
        {"100x4096", std::nullopt, QSize(100, 4096)},
        {"99x480", std::nullopt, std::nullopt},
        {"320x4097", std::nullopt, std::nullopt},
        {"320*480", std::nullopt, std::nullopt},
        {"320x", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both parsers read every text, so a valid size must not pass as a density, nor the other
        // way round.
        EXPECT_EQ(parseDensity(c.text), c.density) << c.text;
        EXPECT_EQ(parseSize(c.text), c.size) << c.text;
    }
}

// Low quality draws scaled pictures without smoothing: the edge between two cells of
// a picture shown at 8 times its size stays hard.
TEST(Stage, LowQualityDoesNotSmoothScaledPictures)
{
    struct Case
    {
        Stage::Quality quality;
        bool blended;
    };
    for (Case c : {Case{Stage::Quality::High, true}, Case{Stage::Quality::Low, false}}) {
        StageHarness harness;
        harness.stage().setQuality(c.quality);
        // One black and one white cell, shown at 8 times their size, fill the 16 by 8 image with
        // the edge at x = 8.
        auto cells = std::make_shared<BitmapData>(2, 1, false);
        cells->setPixel32(0, 0, 0xFF000000);
        cells->setPixel32(1, 0, 0xFFFFFFFF);
        auto* picture = harness.stage().content().addChild(std::make_unique<Bitmap>(cells, true));
        picture->setScaleX(8);
        picture->setScaleY(8);
        QImage image = renderToImage(harness.stage(), QSize(16, 8));
        // Column 7 is the last one of the black cell. Unsmoothed it stays black; smoothing mixes
        // in white and gives a grey between the two limits below.
        int middle = colorAt(image, 7, 4).r;
        EXPECT_EQ(middle > 10 && middle < 245, c.blended) << "grey " << middle;
    }
}

// Every move of the focus is announced once, also when it leaves with its object.
TEST(Stage, FocusLeavesWithTheObject)
{
    StageHarness harness;
    Stage& stage = harness.stage();
    int moves = 0;
    stage.addEventListener(Stage::FOCUS_CHANGE, [&](events::Event&) { ++moves; });
    auto* input = stage.content().addChild(std::make_unique<TextEditor>());
    stage.setFocus(input);
    // Focusing the same object again is no move, so the count stays at 1.
    stage.setFocus(input);
    EXPECT_EQ(stage.focus(), input);
    EXPECT_EQ(moves, 1);
    // The result is kept until the end of the test, so it is the removal that clears the focus and
    // announces it.
    auto removed = stage.content().removeChild(input);
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(moves, 2);
}

} // namespace
} // namespace tivora::platform::ui
