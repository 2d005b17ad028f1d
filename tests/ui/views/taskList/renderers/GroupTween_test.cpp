#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/tween/Tweener.h"
#include "support/TweenTarget.h"
#include "ui/views/taskList/renderers/GroupTween.h"

namespace tivora::ui::views {
namespace {

using Box = test::TweenTarget;

class GroupTweenTest : public ::testing::Test
{
protected:
    platform::loop::ManualRunLoop loop;
    platform::tween::Tweener tweener{loop};

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            loop.advance(16);
            tweener.step();
        }
    }
};

// Two rows join one slide: the second row's own end is ignored and both boxes move in
// step to the first end, starting from the first box's place.
TEST_F(GroupTweenTest, SecondTargetFollowsTheFirstEndValue)
{
    GroupTween group(tweener, "x", 0.7);
    Box first;
    Box second;
    first.values["x"] = -30;
    second.values["x"] = 100;
    group.addTarget(first, 10);
    EXPECT_TRUE(group.tweening());
    EXPECT_EQ(group.value(), -30);
    EXPECT_TRUE(first.written.empty());
    group.addTarget(second, 500);
    frames(10);
    EXPECT_EQ(first.values["x"], second.values["x"]);
    EXPECT_GT(first.values["x"], -30);
    frames(40);
    EXPECT_EQ(first.values["x"], 10);
    EXPECT_EQ(second.values["x"], 10);
    EXPECT_FALSE(group.tweening());
}

TEST_F(GroupTweenTest, HandlersRunInOrderOnceAtTheEnd)
{
    GroupTween group(tweener, "alpha", 0.9, false);
    Box a;
    Box b;
    Box c;
    std::vector<std::string> calls;
    group.addTarget(a, 0, [&] { calls.push_back("a"); });
    group.addTarget(b, 0);
    group.addTarget(c, 0, [&] { calls.push_back("c"); });
    frames(56); // 896 ms
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(group.targetCount(), 0u);
    frames(10);
    EXPECT_EQ(calls.size(), 2u);
}

// Stopped mid-run, the boxes stay where they are and no handler runs; the next target
// starts a new run from its own value.
TEST_F(GroupTweenTest, RemoveTweenDropsTargetsAndHandlers)
{
    GroupTween group(tweener, "x", 0.7);
    Box box;
    int ended = 0;
    group.addTarget(box, 100, [&] { ++ended; });
    frames(10);
    const double stoppedAt = box.values["x"];
    group.removeTween();
    EXPECT_FALSE(group.tweening());
    frames(60);
    EXPECT_EQ(box.values["x"], stoppedAt);
    EXPECT_EQ(ended, 0);

    box.values["x"] = 40;
    group.addTarget(box, 0, [&] { ++ended; });
    EXPECT_EQ(group.value(), 40);
    frames(50);
    EXPECT_EQ(box.values["x"], 0);
    EXPECT_EQ(ended, 1);
}

// Slides land on whole pixels (halves upwards); fades keep their fractions.
TEST_F(GroupTweenTest, RoundsOnlyWhenAsked)
{
    struct Case
    {
        double value;
        double rounded;
    };
    GroupTween slide(tweener, "x");
    GroupTween fade(tweener, "alpha", 0.6, false);
    Box slid;
    Box faded;
    slide.addTarget(slid, 0);
    fade.addTarget(faded, 0);
    for (Case c : {Case{2.5, 3}, Case{2.49, 2}, Case{-2.5, -2}, Case{-2.51, -3}, Case{7, 7}}) {
        slide.setValue(c.value);
        fade.setValue(c.value);
        EXPECT_EQ(slid.values["x"], c.rounded) << c.value;
        EXPECT_EQ(faded.values["alpha"], c.value) << c.value;
        EXPECT_EQ(slide.value(), c.value);
    }
    frames(5);
    for (double written : slid.written)
        EXPECT_EQ(written, static_cast<double>(static_cast<long long>(written))) << written;
}

// A box of another list, caught in a run stopped for one list, lands at its own end and
// its row's handler runs; the boxes of the list that stopped the run stay where they are.
TEST_F(GroupTweenTest, StopForOneListSetsOtherListsAtTheirEnd)
{
    int listA = 0;
    int listB = 0;
    GroupTween group(tweener, "x", 0.9);
    Box mine;
    Box other;
    std::vector<std::string> calls;
    mine.values["x"] = 10;
    other.values["x"] = 10;
    group.addTarget(
        mine, -30, [&] { calls.push_back("mine"); }, &listA);
    group.addTarget(
        other, -30, [&] { calls.push_back("other"); }, &listB);
    frames(10);
    const double stoppedAt = mine.values["x"];
    ASSERT_GT(stoppedAt, -30);
    group.removeTween(&listA);
    EXPECT_EQ(mine.values["x"], stoppedAt);
    EXPECT_EQ(other.values["x"], -30);
    EXPECT_EQ(calls, std::vector<std::string>{"other"});
}

// A row taken away during a run is no longer moved, nor is its handler called.
TEST_F(GroupTweenTest, DestroyedTargetIsSkipped)
{
    GroupTween group(tweener, "x", 0.7);
    Box kept;
    int ended = 0;
    {
        Box gone;
        group.addTarget(gone, 100, [&] { ++ended; });
        group.addTarget(kept, 100);
    }
    frames(50);
    EXPECT_EQ(kept.values["x"], 100);
    EXPECT_EQ(ended, 0);
}

} // namespace
} // namespace tivora::ui::views
