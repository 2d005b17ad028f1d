#include <QPointF>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tween/ThrowMotion.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/core/TouchInteractionEvent.h"
#include "support/ui/Finger.h"
#include "support/ui/ScrollContent.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::Finger;

constexpr double WIDTH = 200;
constexpr double HEIGHT = 300;

// A touch scroller of the app's style sheet, 200 by 300 at the stage's corner, over
// content of a chosen size; the finger's times are the test's own.
class TouchScrollHelperTest : public ::testing::Test
{
protected:
    explicit TouchScrollHelperTest(int dpi = 160) : harness(dpi) {}

    void SetUp() override { make(WIDTH, 2000); }

    void make(double contentWidth, double contentHeight)
    {
        harness.components();
        if (scroller)
            harness.stage().content().removeChild(scroller);
        auto made = std::make_unique<Scroller>();
        made->setViewport(testing::ui::blockViewport(contentWidth, contentHeight));
        made->setLayoutBoundsSize(WIDTH, HEIGHT);
        made->addEventListener(TouchInteractionEvent::TOUCH_INTERACTION_START, [this](events::Event&) { ++starts; });
        made->addEventListener(Scroller::SCROLL, [this](events::Event&) { ++scrolls; });
        scroller = harness.add(std::move(made));
        harness.advanceFrames(1);
        ASSERT_TRUE(scroller->touchMode());
    }
    IViewport& view() const { return *scroller->viewport(); }
    QPointF position() const { return {view().horizontalScrollPosition(), view().verticalScrollPosition()}; }
    void placeAt(double horizontal, double vertical)
    {
        view().setHorizontalScrollPosition(horizontal);
        view().setVerticalScrollPosition(vertical);
    }
    // The keyframes of the motion the last release started, along the vertical axis.
    const tween::MotionPath& verticalPath() const
    {
        const auto& paths = scroller->throwEffect()->motionPaths();
        return paths.back();
    }
    // Moves at a steady speed (pixels a millisecond, up when negative) for long enough
    // to cross the slop, then lifts the finger one step later.
    void flick(double speed, QPointF from = {100, 250})
    {
        finger.press(from);
        finger.moveBy({0, speed * 10}, std::max(5, static_cast<int>(std::ceil(40 / std::abs(speed * 10)))), 10);
        finger.release(finger.at() + QPointF(0, speed * 10), 10);
    }

    testing::ui::StageHarness harness;
    Finger finger{harness};
    Scroller* scroller = nullptr;
    int starts = 0;
    int scrolls = 0;
};

struct SlopCase
{
    std::string name;
    bool bothWays;
    QPointF offset;
    bool starts;
};

void PrintTo(const SlopCase& c, std::ostream* out)
{
    *out << c.name;
}

class SlopTest : public TouchScrollHelperTest, public ::testing::WithParamInterface<SlopCase>
{};

// A vertical-only scroller starts at 20 pixels up or down and never sideways; one
// that scrolls both ways when the movement's length reaches 20.
TEST_P(SlopTest, DragStartsAtTheSlop)
{
    if (GetParam().bothWays)
        make(1000, 2000);
    placeAt(GetParam().bothWays ? 100 : 0, 100);
    finger.press({100, 150});
    finger.moveTo(QPointF(100, 150) + GetParam().offset);
    EXPECT_EQ(starts, GetParam().starts ? 1 : 0);
    EXPECT_EQ(scroller->touchScrollHelper()->isScrolling(), GetParam().starts);
    finger.release(finger.at());
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, SlopTest,
    ::testing::Values(SlopCase{"Down19", false, {0, 19}, false}, SlopCase{"Down20", false, {0, 20}, true},
                      SlopCase{"Up20", false, {0, -20}, true}, SlopCase{"SidewaysFar", false, {190, 0}, false},
                      SlopCase{"Diagonal20", true, {12, 16}, true}, SlopCase{"Diagonal19", true, {12, 15}, false}),
    [](const auto& info) { return info.param.name; });

// The first drag step moves the content only by the finger's way beyond the anchor
// (20 pixels from the press along the movement); then it follows the finger.
TEST_F(TouchScrollHelperTest, FirstStepMovesOnlyBeyondTheAnchor)
{
    placeAt(0, 500);
    finger.press({100, 200});
    finger.moveTo({100, 175});
    EXPECT_EQ(position(), QPointF(0, 505));
    finger.moveTo({100, 150});
    EXPECT_EQ(position(), QPointF(0, 530));
    finger.release(finger.at(), 0);

    make(1000, 2000);
    placeAt(300, 500);
    finger.press({100, 100});
    finger.moveTo({112, 116});
    EXPECT_EQ(position(), QPointF(300, 500));
    finger.moveTo({118, 124});
    EXPECT_EQ(position(), QPointF(294, 492));
}

// Past the top the content moves by half the finger's way past the anchor, and never
// more than a viewport's height.
TEST_F(TouchScrollHelperTest, TensionPastTheTop)
{
    finger.press({100, 50});
    finger.moveTo({100, 70});
    finger.moveTo({100, 170});
    EXPECT_EQ(view().verticalScrollPosition(), -50);
    finger.moveTo({100, 2070});
    EXPECT_EQ(view().verticalScrollPosition(), -HEIGHT);
    // Back to the anchor, the content is back on the top.
    finger.moveTo({100, 70});
    EXPECT_EQ(view().verticalScrollPosition(), 0);
}

// Below the bottom likewise: 2000 of content in 300 ends at 1700.
TEST_F(TouchScrollHelperTest, TensionPastTheBottom)
{
    placeAt(0, 1700);
    finger.press({100, 250});
    finger.moveTo({100, 230});
    finger.moveTo({100, 130});
    EXPECT_EQ(view().verticalScrollPosition(), 1750);
}

struct DensityCase
{
    int dpi;
    double minimum;
    double cap;
};

class ReleaseSpeedTest : public TouchScrollHelperTest, public ::testing::WithParamInterface<DensityCase>
{
protected:
    ReleaseSpeedTest() : TouchScrollHelperTest(GetParam().dpi) {}

    // Room for the longest throw.
    void SetUp() override { make(WIDTH, 20000); }

    // Thrown from the middle of the content, the motion's last keyframe tells the
    // speed: a throw lasts the time of its speed.
    double throwTimeAfterFlick(double speed)
    {
        placeAt(0, 800);
        flick(speed);
        return verticalPath().endTime();
    }
};

// 0.8 inches a second is the least speed that throws and 10 the most, in pixels a
// millisecond at the stage's own density.
TEST_P(ReleaseSpeedTest, MinimumAndCapFollowTheDensity)
{
    using tween::ThrowMotion;
    EXPECT_DOUBLE_EQ(TouchScrollHelper::pixelsPerMs(TouchScrollHelper::MIN_START_VELOCITY_IPS, GetParam().dpi),
                     GetParam().minimum);
    EXPECT_DOUBLE_EQ(TouchScrollHelper::pixelsPerMs(TouchScrollHelper::MAX_THROW_VELOCITY_IPS, GetParam().dpi),
                     GetParam().cap);
    // Just below the minimum: no throw, the settle to the position itself.
    EXPECT_EQ(throwTimeAfterFlick(-0.99 * GetParam().minimum), ThrowMotion::THROW_ADJUST_TIME);
    EXPECT_NEAR(throwTimeAfterFlick(-1.02 * GetParam().minimum),
                ThrowMotion::calculateThrowEffectTime(0, 1.02 * GetParam().minimum, false, true), 1);
    // Above the cap, the cap's time and travel: at 160 DPI about 2.5 seconds and
    // 1,350 pixels.
    double capTime = ThrowMotion::calculateThrowEffectTime(0, GetParam().cap, false, true);
    placeAt(0, 800);
    flick(-2 * GetParam().cap);
    double from = verticalPath().keyframes.front().value;
    EXPECT_EQ(verticalPath().endTime(), capTime);
    EXPECT_EQ(verticalPath().keyframes.back().value - from, tween::roundHalfUp(GetParam().cap * capTime / 3));
}

INSTANTIATE_TEST_SUITE_P(Densities, ReleaseSpeedTest,
                         ::testing::Values(DensityCase{160, 0.128, 1.6}, DensityCase{240, 0.192, 2.4},
                                           DensityCase{320, 0.256, 3.2}));

// A finger that rests before it is lifted does not throw, though the weighted speed
// of its last moves is high; lifted at once, the same moves throw.
TEST_F(TouchScrollHelperTest, RestedFingerDoesNotThrow)
{
    placeAt(0, 800);
    finger.press({100, 250});
    finger.moveBy({0, -10}, 6, 10);
    finger.release(finger.at(), 100);
    EXPECT_EQ(verticalPath().endTime(), tween::ThrowMotion::THROW_ADJUST_TIME);
    harness.advanceFrames(60);

    placeAt(0, 800);
    finger.press({100, 250});
    finger.moveBy({0, -10}, 6, 10);
    finger.release(finger.at() + QPointF(0, -10), 10);
    EXPECT_EQ(verticalPath().endTime(), tween::ThrowMotion::calculateThrowEffectTime(0, 1, false, true));
}

// Synthetic touches often release in the millisecond of the last move: there is no
// last step to judge, and the throw takes the speed of the moves before. Samples that
// all share one millisecond have no speed at all: no throw, and no position that is
// not a number.
TEST_F(TouchScrollHelperTest, ReleaseInTheMillisecondOfTheLastMove)
{
    placeAt(0, 800);
    finger.press({100, 250});
    finger.moveBy({0, -10}, 6, 10);
    finger.release(finger.at() + QPointF(0, -10), 0);
    EXPECT_EQ(verticalPath().endTime(), tween::ThrowMotion::calculateThrowEffectTime(0, 1, false, true));
    harness.advanceFrames(200);

    placeAt(0, 800);
    finger.press({100, 250});
    finger.moveBy({0, -30}, 3, 0);
    finger.release(finger.at() + QPointF(0, -30), 0);
    EXPECT_EQ(verticalPath().endTime(), tween::ThrowMotion::THROW_ADJUST_TIME);
    harness.advanceFrames(60);
    EXPECT_FALSE(std::isnan(view().verticalScrollPosition()));
    EXPECT_EQ(view().verticalScrollPosition(), 870);
}

} // namespace
} // namespace tivora::platform::ui
