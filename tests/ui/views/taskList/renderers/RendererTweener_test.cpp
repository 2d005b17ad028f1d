#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/tween/Tweener.h"
#include "support/TweenTarget.h"
#include "ui/views/taskList/renderers/RendererTweener.h"

namespace tivora::ui::views {
namespace {

using Box = test::TweenTarget;

class RendererTweenerTest : public ::testing::Test
{
protected:
    platform::loop::ManualRunLoop loop;
    platform::tween::Tweener tweener{loop};
    RendererTweener tweens{tweener};

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            loop.advance(16);
            tweener.step();
        }
    }
};

TEST_F(RendererTweenerTest, EachKindMakesItsGroupOnFirstUse)
{
    struct Case
    {
        std::string_view kind;
        std::string property;
        double time;
        bool round;
    };
    for (const Case& c : {Case{RendererTweener::IN, "x", 0.7, true}, Case{RendererTweener::OUT_X, "x", 0.9, true},
                          Case{RendererTweener::OUT_ALPHA, "alpha", 0.9, false},
                          Case{RendererTweener::CHECK_IN_ALPHA, "alpha", 2.0, false}}) {
        EXPECT_EQ(tweens.group(c.kind), nullptr) << c.kind;
        Box box;
        tweens.groupTween(box, c.kind, 1);
        GroupTween* group = tweens.group(c.kind);
        ASSERT_NE(group, nullptr) << c.kind;
        EXPECT_EQ(group->property(), c.property);
        EXPECT_EQ(group->time(), c.time);
        EXPECT_EQ(group->round(), c.round);
        tweens.removeTween(c.kind);
    }
    Box box;
    tweens.groupTween(box, "sideways", 1);
    EXPECT_EQ(tweens.group("sideways"), nullptr);
    EXPECT_EQ(tweens.currentTween(), RendererTweener::OUT_ALPHA);
}

// Leaving edit mode 0.3 s after entering it: the slide-in stops with its handlers, the
// boxes turn back from where they are, and every row ends with "outAlpha".
TEST_F(RendererTweenerTest, LeavingDuringTheSlideInTurnsTheBoxesBack)
{
    Box selection[2];
    std::vector<std::string> ends;
    for (Box& box : selection) {
        box.values["x"] = -30;
        box.values["alpha"] = 1;
        tweens.groupTween(box, RendererTweener::IN, 12, [&] { ends.push_back("in"); });
    }
    frames(19); // 304 ms
    const double turnedAt = selection[0].values["x"];
    ASSERT_GT(turnedAt, -30);
    ASSERT_LT(turnedAt, 12);
    for (Box& box : selection) {
        tweens.groupTween(box, RendererTweener::OUT_X, -30);
        tweens.groupTween(box, RendererTweener::OUT_ALPHA, 0, [&] { ends.push_back("out"); });
    }
    EXPECT_FALSE(tweens.group(RendererTweener::IN)->tweening());
    EXPECT_EQ(tweens.currentTween(), RendererTweener::OUT_ALPHA);
    frames(1);
    EXPECT_LT(selection[0].values["x"], turnedAt);
    EXPECT_EQ(selection[0].values["x"], selection[1].values["x"]);
    frames(56); // 0.9 s after turning
    EXPECT_EQ(selection[0].values["x"], -30);
    EXPECT_EQ(selection[1].values["alpha"], 0);
    EXPECT_EQ(ends, (std::vector<std::string>{"out", "out"}));
}

// Entering edit mode during the slide-out stops both halves of it; the rows get their
// end from "in".
TEST_F(RendererTweenerTest, EnteringDuringTheSlideOutStopsBothOutKinds)
{
    Box box;
    box.values["x"] = 12;
    box.values["alpha"] = 1;
    int outEnds = 0;
    int inEnds = 0;
    tweens.groupTween(box, RendererTweener::OUT_X, -30);
    tweens.groupTween(box, RendererTweener::OUT_ALPHA, 0, [&] { ++outEnds; });
    frames(10);
    tweens.groupTween(box, RendererTweener::IN, 12, [&] { ++inEnds; });
    EXPECT_FALSE(tweens.group(RendererTweener::OUT_X)->tweening());
    EXPECT_FALSE(tweens.group(RendererTweener::OUT_ALPHA)->tweening());
    frames(50);
    EXPECT_EQ(box.values["x"], 12);
    EXPECT_EQ(outEnds, 0);
    EXPECT_EQ(inEnds, 1);
}

// The done boxes' fade-in neither stops a kind nor becomes the last started one.
TEST_F(RendererTweenerTest, CheckInAlphaStandsApart)
{
    Box selection;
    Box done;
    tweens.groupTween(selection, RendererTweener::IN, 12);
    tweens.groupTween(done, RendererTweener::CHECK_IN_ALPHA, 1);
    EXPECT_TRUE(tweens.group(RendererTweener::IN)->tweening());
    EXPECT_EQ(tweens.currentTween(), RendererTweener::IN);
    tweens.removeTween("sideways");
    tweens.removeTween(RendererTweener::OUT_X);
    EXPECT_TRUE(tweens.group(RendererTweener::CHECK_IN_ALPHA)->tweening());
}

// List B's rows are still fading out when list A enters edit mode: B's boxes land at
// -30 and alpha 0 at once and its rows get their end, rather than staying half-way.
TEST_F(RendererTweenerTest, EnteringInOneListFinishesAnotherListsSlideOut)
{
    int listA = 0;
    int listB = 0;
    Box boxA;
    Box boxB;
    boxA.values["x"] = -30;
    boxB.values["x"] = 12;
    boxB.values["alpha"] = 1;
    int endsB = 0;
    tweens.groupTween(boxB, RendererTweener::OUT_X, -30, {}, &listB);
    tweens.groupTween(
        boxB, RendererTweener::OUT_ALPHA, 0, [&] { ++endsB; }, &listB);
    frames(10);
    tweens.groupTween(boxA, RendererTweener::IN, 12, {}, &listA);
    EXPECT_EQ(boxB.values["x"], -30);
    EXPECT_EQ(boxB.values["alpha"], 0);
    EXPECT_EQ(endsB, 1);
    frames(50);
    EXPECT_EQ(boxA.values["x"], 12);
    EXPECT_EQ(endsB, 1);
}

// A row of list A hides its done box while list B's done boxes fade in: B's boxes show
// fully at once.
TEST_F(RendererTweenerTest, StoppingTheFadeForOneListShowsAnotherListsDoneBoxes)
{
    int listA = 0;
    int listB = 0;
    Box doneA;
    Box doneB;
    doneA.values["alpha"] = 0;
    doneB.values["alpha"] = 0;
    tweens.groupTween(doneA, RendererTweener::CHECK_IN_ALPHA, 1, {}, &listA);
    tweens.groupTween(doneB, RendererTweener::CHECK_IN_ALPHA, 1, {}, &listB);
    frames(20);
    const double fadedTo = doneA.values["alpha"];
    ASSERT_GT(fadedTo, 0);
    ASSERT_LT(fadedTo, 1);
    tweens.removeTween(RendererTweener::CHECK_IN_ALPHA, &listA);
    EXPECT_EQ(doneA.values["alpha"], fadedTo);
    EXPECT_EQ(doneB.values["alpha"], 1);
}

} // namespace
} // namespace tivora::ui::views
