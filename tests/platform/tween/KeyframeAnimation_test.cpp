#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/tween/Curves.h"
#include "platform/tween/KeyframeAnimation.h"
#include "platform/tween/RoundValueInterpolator.h"
#include "support/TweenTarget.h"

namespace tivora::platform::tween {
namespace {

using Box = test::TweenTarget;

// An animation on a frame source that announces "enterFrame" each time the test
// moves the clock, as the stage does.
class KeyframeAnimationTest : public ::testing::Test
{
protected:
    loop::ManualRunLoop loop;
    events::EventDispatcher frames;
    Box box;
    std::unique_ptr<KeyframeAnimation> animation = std::make_unique<KeyframeAnimation>(loop, frames, box);
    int ends = 0;

    void SetUp() override
    {
        animation->addEventListener(KeyframeAnimation::EFFECT_END, [this](events::Event&) { ++ends; });
    }
    void frameAt(std::int64_t ms)
    {
        loop.advance(ms - loop.monotonicMs());
        events::Event enter(KeyframeAnimation::ENTER_FRAME);
        frames.dispatchEvent(enter);
    }
    static MotionPath linear(std::string property, std::vector<Keyframe> keyframes)
    {
        return MotionPath{std::move(property), std::move(keyframes), nullptr};
    }
};

// Each segment follows its own easing over its own span, so a keyframe's value is
// shown at its time; past the last keyframe the value holds until the duration.
TEST_F(KeyframeAnimationTest, SegmentsFollowTheirOwnEasings)
{
    animation->setMotionPaths({linear("y", {{0, 0, {}}, {100, 100, cubicEaseOut}, {300, 0, {}}})});
    animation->setDuration(400);
    animation->play();
    frameAt(50);
    EXPECT_DOUBLE_EQ(box.values["y"], 87.5);
    frameAt(100);
    EXPECT_DOUBLE_EQ(box.values["y"], 100);
    frameAt(200);
    EXPECT_DOUBLE_EQ(box.values["y"], 50);
    frameAt(350);
    EXPECT_DOUBLE_EQ(box.values["y"], 0);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_EQ(ends, 0);
    // The first frame at or after the duration ends the play.
    frameAt(416);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(ends, 1);
    frameAt(432);
    EXPECT_EQ(ends, 1);
}

// A segment of no length is never evaluated; its easing would divide by zero.
TEST_F(KeyframeAnimationTest, SegmentWithoutLengthIsSkipped)
{
    int evaluated = 0;
    Easing counting = [&](double f) {
        ++evaluated;
        return f;
    };
    animation->setMotionPaths({linear("y", {{0, 0, {}}, {0, 0, counting}, {200, -50, {}}, {800, 0, {}}})});
    animation->setDuration(800);
    animation->play();
    for (std::int64_t ms : {0, 16, 100, 200, 500, 800})
        frameAt(ms);
    EXPECT_EQ(evaluated, 0);
    EXPECT_EQ(box.written, (std::vector<double>{0, -4, -25, -50, -25, 0}));
    EXPECT_EQ(ends, 1);
}

// The interpolator gives every value; with a duration of 0 the first frame shows the
// end value and ends the play.
TEST_F(KeyframeAnimationTest, InterpolatorAndAZeroDuration)
{
    auto rounding = std::make_shared<RoundValueInterpolator>();
    animation->setMotionPaths({MotionPath{"y", {{0, 10, {}}, {100, 20, {}}}, rounding}});
    animation->setDuration(100);
    animation->play();
    frameAt(51);
    EXPECT_EQ(box.values["y"], 16);
    frameAt(100);
    EXPECT_EQ(box.values["y"], 20);

    animation->setMotionPaths({MotionPath{"y", {{0, 20, {}}, {0, 44, {}}}, rounding}});
    animation->setDuration(0);
    animation->play();
    EXPECT_EQ(box.values["y"], 20);
    frameAt(116);
    EXPECT_EQ(box.values["y"], 44);
    EXPECT_EQ(ends, 2);
}

// stop() ends the play where it stands and announces it; stopping again, or an
// animation that does not play, announces nothing. A second play starts over quietly.
TEST_F(KeyframeAnimationTest, StopAndPlayAgain)
{
    animation->setMotionPaths({linear("x", {{0, 0, {}}, {100, 100, {}}})});
    animation->setDuration(100);
    animation->stop();
    EXPECT_EQ(ends, 0);
    animation->play();
    frameAt(40);
    animation->play();
    frameAt(60);
    EXPECT_DOUBLE_EQ(box.values["x"], 20);
    animation->stop();
    animation->stop();
    EXPECT_EQ(ends, 1);
    frameAt(200);
    EXPECT_DOUBLE_EQ(box.values["x"], 20);
}

// A listener of the interpolator that stops the play, or destroys the animation,
// in the middle of a frame: no further path is written, nothing breaks.
TEST_F(KeyframeAnimationTest, ListenerMayStopOrDestroyDuringAFrame)
{
    auto first = std::make_shared<RoundValueInterpolator>();
    animation->setMotionPaths(
        {MotionPath{"x", {{0, 0, {}}, {100, 0, {}}}, first}, MotionPath{"y", {{0, 0, {}}, {100, 50, {}}}, nullptr}});
    animation->setDuration(100);
    first->addEventListener(RoundValueInterpolator::COMPLETE, [&](events::Event&) { animation->stop(); });
    animation->play();
    frameAt(16);
    EXPECT_EQ(box.values.count("y"), 0u);
    EXPECT_EQ(ends, 1);

    auto second = std::make_shared<RoundValueInterpolator>();
    animation->setMotionPaths(
        {MotionPath{"x", {{0, 0, {}}, {100, 0, {}}}, second}, MotionPath{"y", {{0, 0, {}}, {100, 50, {}}}, nullptr}});
    second->addEventListener(RoundValueInterpolator::COMPLETE, [&](events::Event&) { animation.reset(); });
    animation->play();
    frameAt(32);
    EXPECT_EQ(animation, nullptr);
    EXPECT_EQ(box.values.count("y"), 0u);
    frameAt(48);
}

// A target that is gone ends the play without a notice.
TEST_F(KeyframeAnimationTest, TargetGoneStopsQuietly)
{
    auto target = std::make_unique<Box>();
    KeyframeAnimation alone(loop, frames, *target);
    int quietEnds = 0;
    alone.addEventListener(KeyframeAnimation::EFFECT_END, [&](events::Event&) { ++quietEnds; });
    alone.setMotionPaths({linear("x", {{0, 0, {}}, {100, 100, {}}})});
    alone.setDuration(100);
    alone.play();
    target.reset();
    frameAt(200);
    EXPECT_FALSE(alone.isPlaying());
    EXPECT_EQ(quietEnds, 0);
}

} // namespace
} // namespace tivora::platform::tween
