#include <QRectF>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "layouts/PushLayout.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/Box.h"
#include "support/ui/QtPrint.h"
#include "support/ui/StageHarness.h"

namespace tivora::layouts {
namespace {

using tivora::testing::ui::Box;

// A list screen's content and its bulk edit bar, in a group of 320 x 480.
class PushLayoutTest : public ::testing::Test
{
protected:
    void create(const std::string& location = PushLayout::BOTTOM)
    {
        harness.components(platform::ui::StyleSheet());
        auto made = std::make_unique<platform::ui::LayoutGroup>();
        auto push = std::make_unique<PushLayout>();
        push->setLocation(location);
        layout = push.get();
        made->setLayout(std::move(push));
        content = made->addElement(std::make_unique<Box>(100, 100));
        content->setConstraints(edges(0, 0, 0, 0));
        bool across = location == PushLayout::LEFT || location == PushLayout::RIGHT;
        bar = made->addElement(std::make_unique<Box>(across ? 60 : 100, across ? 100 : 50));
        platform::ui::LayoutConstraints sides;
        if (across) {
            sides.top = 0;
            sides.bottom = 0;
        } else {
            sides.left = 0;
            sides.right = 0;
        }
        if (location == PushLayout::BOTTOM)
            sides.bottom = 0;
        else if (location == PushLayout::TOP)
            sides.top = 0;
        else if (location == PushLayout::LEFT)
            sides.left = 0;
        else
            sides.right = 0;
        bar->setConstraints(sides);
        made->setWidth(320);
        made->setHeight(480);
        group = harness.add(std::move(made));
        changes = 0;
        subscription =
            layout->listen(PushLayout::CURRENT_STATE_CHANGED, [this](platform::events::Event&) { ++changes; });
        validate();
    }
    static platform::ui::LayoutConstraints edges(double left, double right, double top, double bottom)
    {
        platform::ui::LayoutConstraints c;
        c.left = left;
        c.right = right;
        c.top = top;
        c.bottom = bottom;
        return c;
    }
    void validate() { harness.components().layoutManager().validateNow(); }
    std::size_t tweens() { return harness.stage().tweens().activeTweens(); }

    tivora::testing::ui::StageHarness harness;
    platform::ui::LayoutGroup* group = nullptr;
    PushLayout* layout = nullptr;
    Box* content = nullptr;
    Box* bar = nullptr;
    int changes = 0;
    platform::events::Subscription subscription;
};

// Asking for "push" while it is pushing starts nothing new; the bar comes up from just
// below the bottom in 0.5 s and the content gives up its room.
TEST_F(PushLayoutTest, PushesOnceWhenAskedTwice)
{
    create();
    EXPECT_FALSE(bar->isVisible());
    layout->setCurrentState(PushLayout::PUSH);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->y(), 480);
    layout->setCurrentState(PushLayout::PUSH);
    EXPECT_EQ(tweens(), 1U);
    EXPECT_EQ(changes, 1);

    harness.advanceFrames(1, 500);
    EXPECT_FALSE(layout->tweening());
    EXPECT_EQ(layout->pushPosition(), 50);
    EXPECT_EQ(bar->placed(), QRectF(0, 430, 320, 50));
    EXPECT_EQ(content->placed(), QRectF(0, 0, 320, 430));
}

// A pull during a push turns the bar round where it stands and takes 0.7 s.
TEST_F(PushLayoutTest, PullsBackFromWhereThePushGot)
{
    create();
    layout->setCurrentState(PushLayout::PUSH);
    harness.advanceFrames(25, 10);
    double reached = layout->pushPosition();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 50);

    layout->setCurrentState(PushLayout::PULL);
    EXPECT_EQ(layout->pushPosition(), reached);
    EXPECT_EQ(tweens(), 1U);
    harness.advanceFrames(1, 10);
    EXPECT_LT(layout->pushPosition(), reached);
    harness.advanceFrames(1, 689);
    EXPECT_TRUE(layout->tweening());
    EXPECT_GT(layout->pushPosition(), 0);
    harness.advanceFrames(1, 1);
    EXPECT_FALSE(layout->tweening());
    EXPECT_EQ(layout->pushPosition(), 0);
    EXPECT_EQ(content->placed(), QRectF(0, 0, 320, 480));
    EXPECT_EQ(changes, 2);
}

// Pushed at the bottom, a resize gives the content the new height less the bar's.
TEST_F(PushLayoutTest, KeepsTheBarsRoomOnAResize)
{
    create();
    layout->setCurrentState(PushLayout::PUSH);
    harness.advanceFrames(1, 500);
    group->setHeight(400);
    validate();
    EXPECT_EQ(content->placed(), QRectF(0, 0, 320, 350));
    EXPECT_EQ(bar->placed(), QRectF(0, 350, 320, 50));
}

// A resize during a push is laid out when the push ends, at the last size given.
TEST_F(PushLayoutTest, LaysOutAResizeThatCameDuringThePush)
{
    create();
    layout->setCurrentState(PushLayout::PUSH);
    harness.advanceFrames(1, 200);
    group->setHeight(420);
    validate();
    group->setHeight(400);
    validate();
    harness.advanceFrames(1, 300);
    EXPECT_EQ(content->placed(), QRectF(0, 0, 320, 350));
    EXPECT_EQ(bar->placed(), QRectF(0, 350, 320, 50));
}

// After a pull the next layout pass hides the bar and gives the content all the room.
TEST_F(PushLayoutTest, HidesThePulledBarAtTheNextPass)
{
    create();
    layout->setCurrentState(PushLayout::PUSH);
    harness.advanceFrames(1, 500);
    layout->setCurrentState(PushLayout::PULL);
    harness.advanceFrames(1, 700);
    group->invalidateDisplayList();
    validate();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(content->placed(), QRectF(0, 0, 320, 480));
}

// Where the bar and the content stand, at each edge, half-way in and fully in.
struct Edge
{
    std::string location;
    QRectF barHalf;
    QRectF contentHalf;
    QRectF barIn;
    QRectF contentIn;
};

class PushLayoutEdges : public PushLayoutTest, public ::testing::WithParamInterface<Edge>
{};

TEST_P(PushLayoutEdges, MovesBarAndContentTogether)
{
    const Edge& c = GetParam();
    create(c.location);
    layout->setCurrentState(PushLayout::PUSH);
    harness.advanceFrames(1, 1);
    layout->setPushPosition(c.location == PushLayout::LEFT || c.location == PushLayout::RIGHT ? 30 : 25);
    EXPECT_EQ(bar->placed(), c.barHalf) << c.location;
    EXPECT_EQ(content->placed(), c.contentHalf) << c.location;

    harness.advanceFrames(1, 500);
    EXPECT_EQ(bar->placed(), c.barIn) << c.location;
    EXPECT_EQ(content->placed(), c.contentIn) << c.location;
    group->invalidateDisplayList();
    validate();
    EXPECT_EQ(bar->placed(), c.barIn) << c.location << " after a pass";
    EXPECT_EQ(content->placed(), c.contentIn) << c.location << " after a pass";
}

INSTANTIATE_TEST_SUITE_P(
    Locations, PushLayoutEdges,
    ::testing::Values(
        Edge{PushLayout::BOTTOM, {0, 455, 320, 50}, {0, 0, 320, 455}, {0, 430, 320, 50}, {0, 0, 320, 430}},
        Edge{PushLayout::TOP, {0, -25, 320, 50}, {0, 25, 320, 455}, {0, 0, 320, 50}, {0, 50, 320, 430}},
        Edge{PushLayout::LEFT, {-30, 0, 60, 480}, {30, 0, 320, 480}, {0, 0, 60, 480}, {60, 0, 320, 480}},
        Edge{PushLayout::RIGHT, {290, 0, 60, 480}, {-30, 0, 320, 480}, {260, 0, 60, 480}, {-60, 0, 320, 480}}),
    [](const auto& info) { return info.param.location; });

// At the right edge the push starts with the bar just right of the group.
TEST_F(PushLayoutTest, StartsAPushAtTheRightFromTheRightEdge)
{
    create(PushLayout::RIGHT);
    layout->push();
    EXPECT_EQ(bar->x(), 320);
}

} // namespace
} // namespace tivora::layouts
