#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/tween/Tweener.h"
#include "support/TweenTarget.h"

namespace tivora::platform::tween {
namespace {

using Box = test::TweenTarget;

// Frames of 16 ms, as the stage runs them.
class TweenerTest : public ::testing::Test
{
protected:
    loop::ManualRunLoop loop;
    Tweener tweens{loop};

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            loop.advance(16);
            tweens.step();
        }
    }
};

// A slide of 0.7 s across a 480 pixel screen: the frame at 704 ms, the first at or
// past the end, sets the end exactly and completes once.
TEST_F(TweenerTest, SlideReachesItsEndOnTheFirstFrameAfterItsTime)
{
    Box box;
    int completed = 0;
    tweens.to(box, "x", 480, 0.7, [&] { ++completed; });
    frames(43); // 688 ms
    EXPECT_LT(box.values["x"], 480);
    EXPECT_GT(box.values["x"], 479);
    EXPECT_EQ(completed, 0);
    frames(1); // 704 ms
    EXPECT_EQ(box.values["x"], 480);
    EXPECT_EQ(completed, 1);
    frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.activeTweens(), 0u);
}

TEST_F(TweenerTest, EasesOutQuadratically)
{
    struct Case
    {
        double fraction;
        double eased;
    };
    for (Case c : {Case{0, 0}, Case{0.25, 0.4375}, Case{0.5, 0.75}, Case{1, 1}})
        EXPECT_DOUBLE_EQ(Tweener::ease(c.fraction), c.eased) << c.fraction;
    Box box;
    box.values["alpha"] = 1;
    tweens.to(box, "alpha", 0, 1.4);
    loop.advance(700);
    tweens.step();
    EXPECT_DOUBLE_EQ(box.values["alpha"], 0.25);
}

TEST_F(TweenerTest, KillStopsEveryTweenOfTheTargetWithoutCompleting)
{
    Box box;
    Box other;
    int completed = 0;
    tweens.to(box, "x", 100, 0.5, [&] { ++completed; });
    tweens.to(box, "alpha", 0, 0.5, [&] { ++completed; });
    tweens.to(other, "x", 100, 0.5, [&] { ++completed; });
    frames(5);
    double stoppedAt = box.values["x"];
    tweens.killTweensOf(box);
    EXPECT_FALSE(tweens.isTweening(box));
    frames(40);
    EXPECT_EQ(box.values["x"], stoppedAt);
    EXPECT_EQ(other.values["x"], 100);
    EXPECT_EQ(completed, 1);
}

// A second slide of the same view replaces the first, which never completes; another
// property of the same view goes on.
TEST_F(TweenerTest, NewTweenOfTheSamePropertyReplacesTheOld)
{
    Box box;
    std::vector<std::string> completed;
    tweens.to(box, "x", 480, 0.7, [&] { completed.push_back("first slide"); });
    tweens.to(box, "alpha", 1, 0.7, [&] { completed.push_back("fade"); });
    frames(10);
    double reached = box.values["x"];
    tweens.to(box, "x", 0, 0.7, [&] { completed.push_back("slide back"); });
    frames(1);
    EXPECT_LT(box.values["x"], reached);
    frames(60);
    EXPECT_EQ(box.values["x"], 0);
    EXPECT_EQ(completed, (std::vector<std::string>{"fade", "slide back"}));
}

TEST_F(TweenerTest, DestroyedTargetEndsItsTweens)
{
    auto box = std::make_unique<Box>();
    int completed = 0;
    tweens.to(*box, "x", 100, 0.2, [&] { ++completed; });
    frames(2);
    box.reset();
    frames(20);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.activeTweens(), 0u);
}

// The end of one slide starts the next: a completion may start tweens.
TEST_F(TweenerTest, CompletionMayStartTheNextTween)
{
    Box box;
    tweens.to(box, "x", 100, 0.1, [&] { tweens.to(box, "x", 0, 0.1); });
    frames(7);
    EXPECT_EQ(box.values["x"], 100);
    frames(7);
    EXPECT_EQ(box.values["x"], 0);
}

} // namespace
} // namespace tivora::platform::tween
