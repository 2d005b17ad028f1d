#include <QRectF>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/core/PopUpLayer.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"
#include "widgets/callout/BorderSkin.h"
#include "widgets/callout/TooltipContainer.h"

namespace tivora::widgets {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleSheet;
using platform::ui::UIComponent;

constexpr double SCREEN_WIDTH = 320;
constexpr double SCREEN_HEIGHT = 480;
constexpr double DRAWN_TIP_HEIGHT = 15 * 1.7320508075688772 / 2;

// The image tips: the top and bottom ones point up or down, the side ones sideways.
using TipUp = testing::ui::SolidPicture<20, 10, 0xFFD64545>;
using TipDown = testing::ui::SolidPicture<22, 11, 0xFFD64545>;
using TipLeft = testing::ui::SolidPicture<12, 24, 0xFFD64545>;
using TipRight = testing::ui::SolidPicture<13, 26, 0xFFD64545>;
using SharedTip = testing::ui::SolidPicture<16, 8, 0xFF2B6CB0>;

StyleSheet calloutSheet()
{
    StyleSheet sheet;
    sheet.declaration("global") = {{"fontFamily", "_sans"}, {"fontSize", 16}};
    sheet.declaration(".imageTips") = {
        {"tipTopBackgroundImage", ClassReference::of<TipDown>("TipDown")},
        {"tipBottomBackgroundImage", ClassReference::of<TipUp>("TipUp")},
        {"tipRightBackgroundImage", ClassReference::of<TipLeft>("TipLeft")},
        {"tipLeftBackgroundImage", ClassReference::of<TipRight>("TipRight")},
        {"tipOffset", -2},
    };
    sheet.declaration(".sharedTip") = {{"tipBackgroundImage", ClassReference::of<SharedTip>("SharedTip")},
                                       {"tipOffset", 3}};
    return sheet;
}

std::unique_ptr<UIComponent> sized(double width, double height)
{
    auto made = std::make_unique<UIComponent>();
    made->setWidth(width);
    made->setHeight(height);
    return made;
}

// A 320 x 480 screen with one owner, and a callout beside it that the test opens.
class TooltipContainerTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness{160, QSize(SCREEN_WIDTH, SCREEN_HEIGHT)};
    UIComponent* owner = nullptr;
    std::unique_ptr<TooltipContainer> home;
    TooltipContainer* callout = nullptr;

    void SetUp() override { harness.components(calloutSheet()); }

    void make(QRectF ownerRect, QSizeF content, int preferred, const char* styleName = "")
    {
        auto made = sized(ownerRect.width(), ownerRect.height());
        made->setPos(ownerRect.topLeft());
        owner = harness.add(std::move(made));
        home = std::make_unique<TooltipContainer>(owner, sized(content.width(), content.height()), preferred);
        callout = home.get();
        if (*styleName)
            callout->setStyleName(styleName);
    }

    void open()
    {
        TooltipContainer::open(home);
        harness.advanceFrames(1);
    }

    BorderSkin* skin() const { return dynamic_cast<BorderSkin*>(callout->backgroundSkin()); }

    // The apex of the drawn tip on the screen: the skin's values are the callout's.
    QPointF apex() const
    {
        BorderSkin* drawn = skin();
        const QRectF& box = drawn->boxRect();
        double along = drawn->tipLocation();
        double depth = drawn->tipAdjustedHeight();
        switch (drawn->tipPosition()) {
        case ITooltipSkin::TOP:
            return callout->pos() + QPointF(along, box.top() - depth);
        case ITooltipSkin::BOTTOM:
            return callout->pos() + QPointF(along, box.bottom() + depth);
        case ITooltipSkin::RIGHT:
            return callout->pos() + QPointF(box.right() + depth, along);
        default:
            return callout->pos() + QPointF(box.left() - depth, along);
        }
    }
};

// A 300 x 40 content below its owner: a 310 x 50 box, centred on the owner, with a
// drawn tip of base 15 on its top side whose apex touches the owner's bottom edge at
// its centre.
TEST_F(TooltipContainerTest, BelowTheOwnerWithTheDefaultStyles)
{
    make(QRectF(10, 100, 300, 40), QSizeF(300, 40), TooltipContainer::BOTTOM);
    open();
    ASSERT_TRUE(callout->isOpen());
    EXPECT_EQ(callout->chosenPosition(), TooltipContainer::BOTTOM);
    EXPECT_EQ(callout->boxSize(), QSizeF(310, 50));
    EXPECT_DOUBLE_EQ(callout->drawnTipHeight(), DRAWN_TIP_HEIGHT);
    EXPECT_EQ(callout->tipDepthCorrection(), -1);
    EXPECT_DOUBLE_EQ(callout->tipDepths()[TooltipContainer::BOTTOM], DRAWN_TIP_HEIGHT - 1);
    EXPECT_DOUBLE_EQ(callout->width(), 310);
    EXPECT_DOUBLE_EQ(callout->height(), 50 + DRAWN_TIP_HEIGHT - 1);
    EXPECT_EQ(callout->pos(), QPointF(5, 141));
    EXPECT_EQ(callout->content()->pos(), QPointF(5, DRAWN_TIP_HEIGHT - 1 + 5));

    BorderSkin* drawn = skin();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->tipPosition(), ITooltipSkin::TOP);
    EXPECT_EQ(drawn->tipAdjustedWidth(), 15);
    EXPECT_DOUBLE_EQ(drawn->tipAdjustedHeight(), DRAWN_TIP_HEIGHT);
    EXPECT_EQ(drawn->boxRect(), QRectF(0, DRAWN_TIP_HEIGHT - 1, 310, 50));
    EXPECT_EQ(drawn->tipLocation(), 155);
    QPointF tip = apex();
    EXPECT_NEAR(tip.x(), 160, 1e-9);
    EXPECT_NEAR(tip.y(), 140, 1e-9);
    // On the framework's layer, not the app's popup layer.
    EXPECT_EQ(callout->displayParent(), &harness.stage().frameworkPopups());
    EXPECT_EQ(harness.stage().popups().numChildren(), 0);
}

struct Trial
{
    const char* name;
    QRectF owner;
    QSizeF content;
    int preferred;
    int chosen;
};

class TrialOrderTest : public TooltipContainerTest, public ::testing::WithParamInterface<Trial>
{};

// The sides are tried in the order the preferred one gives; the first that holds
// the box (or the preferred one when none does) wins.
TEST_P(TrialOrderTest, FirstSideThatHoldsTheBox)
{
    const Trial& trial = GetParam();
    make(trial.owner, trial.content, trial.preferred);
    open();
    EXPECT_EQ(callout->chosenPosition(), trial.chosen);
    if (trial.chosen != trial.preferred) {
        QRectF screen(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        EXPECT_TRUE(screen.contains(callout->screenRect())) << trial.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sides, TrialOrderTest,
    ::testing::Values(
        // Near the bottom: no room below, room to the right.
        Trial{"right", QRectF(10, 430, 40, 40), QSizeF(100, 40), TooltipContainer::BOTTOM, TooltipContainer::RIGHT},
        // Near the bottom and wide: no room below nor right, room above.
        Trial{"top", QRectF(10, 430, 300, 40), QSizeF(100, 40), TooltipContainer::BOTTOM, TooltipContainer::TOP},
        // As high as the screen at its right: only the left is left.
        Trial{"left", QRectF(260, 0, 50, 480), QSizeF(100, 40), TooltipContainer::BOTTOM, TooltipContainer::LEFT},
        Trial{"below", QRectF(10, 100, 300, 40), QSizeF(100, 40), TooltipContainer::BOTTOM, TooltipContainer::BOTTOM},
        Trial{"above first", QRectF(10, 200, 300, 40), QSizeF(100, 40), TooltipContainer::TOP, TooltipContainer::TOP},
        // Wider than the screen: nowhere, so the preferred side.
        Trial{"nowhere", QRectF(10, 100, 300, 40), QSizeF(400, 40), TooltipContainer::BOTTOM,
              TooltipContainer::BOTTOM}),
    [](const ::testing::TestParamInfo<Trial>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// A box that would stick out 30 px left of the screen slides 30 px right (up to 155 -
// 7.5 - 40 = 107.5 px), the tip staying on the owner's centre, 30 px left of the
// box's middle.
TEST_F(TooltipContainerTest, BoxSlidesBackOntoTheScreen)
{
    make(QRectF(105, 100, 40, 40), QSizeF(300, 40), TooltipContainer::BOTTOM);
    open();
    EXPECT_EQ(callout->chosenPosition(), TooltipContainer::BOTTOM);
    EXPECT_EQ(callout->screenRect().left(), 0);
    EXPECT_EQ(callout->tipOffset(), -30);
    EXPECT_EQ(skin()->tipLocation(), 155 - 30);
    EXPECT_NEAR(apex().x(), 125, 1e-9);
}

// Farther out than the tip's constraint allows, the box does not slide: no side holds
// it, so it stays centred below the owner, sticking out.
TEST_F(TooltipContainerTest, NoSlideBeyondTheTipConstraint)
{
    // Centred at x = 40 the box would stick out 115 px, beyond the 107.5 px limit.
    make(QRectF(20, 100, 40, 40), QSizeF(300, 40), TooltipContainer::BOTTOM);
    open();
    EXPECT_EQ(callout->chosenPosition(), TooltipContainer::BOTTOM);
    EXPECT_EQ(callout->screenRect().left(), -115);
    EXPECT_EQ(callout->tipOffset(), 0);
}

// A box wider than the screen stays below its owner, centred, sticking out on both
// sides.
TEST_F(TooltipContainerTest, TooWideFallsBackToThePreferredSide)
{
    make(QRectF(10, 100, 300, 40), QSizeF(400, 40), TooltipContainer::BOTTOM);
    open();
    EXPECT_EQ(callout->chosenPosition(), TooltipContainer::BOTTOM);
    EXPECT_EQ(callout->screenRect().left(), 160 - 205);
    EXPECT_EQ(callout->screenRect().right(), 160 + 205);
    EXPECT_EQ(callout->tipOffset(), 0);
}

// "left" alignment: the tip's base starts tipLeftConstraint (40) px from the box's
// left edge, and the box moves so that the tip still points at the owner.
TEST_F(TooltipContainerTest, LeftAlignedTip)
{
    make(QRectF(10, 100, 300, 40), QSizeF(100, 40), TooltipContainer::BOTTOM);
    callout->setStyle("tipHorizontalAlign", "left");
    open();
    BorderSkin* drawn = skin();
    EXPECT_DOUBLE_EQ(drawn->tipLocation() - drawn->tipAdjustedWidth() / 2 - drawn->boxRect().left(), 40);
    EXPECT_NEAR(apex().x(), 160, 1);
}

// The offsets move the whole callout on the screen after the placement.
TEST_F(TooltipContainerTest, OffsetsMoveTheCallout)
{
    make(QRectF(10, 100, 300, 40), QSizeF(300, 40), TooltipContainer::BOTTOM);
    callout->xOffset = 4;
    callout->yOffset = -2;
    open();
    EXPECT_EQ(callout->pos(), QPointF(9, 139));
    EXPECT_EQ(callout->screenRect().topLeft(), QPointF(5, 141));
}

// A press outside fades the callout out over 500 ms and closes it; with autoClose off
// it stays; a press on the callout itself never closes it.
TEST_F(TooltipContainerTest, OutsidePressCloses)
{
    make(QRectF(10, 100, 300, 40), QSizeF(300, 40), TooltipContainer::BOTTOM);
    open();
    std::vector<std::string> heard;
    auto closes = callout->listen(TooltipContainer::CLOSE, [&heard](auto& e) { heard.push_back(e.type); });

    harness.stage().pointer().press(QPointF(100, 170));
    harness.stage().pointer().release(QPointF(100, 170));
    harness.advanceFrames(40);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_TRUE(heard.empty());

    harness.stage().pointer().press(QPointF(100, 400));
    harness.stage().pointer().release(QPointF(100, 400));
    harness.advanceFrames(1);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_TRUE(callout->fading());
    harness.advanceFrames(15, 20);
    EXPECT_GT(callout->alpha(), 0);
    EXPECT_TRUE(callout->isOpen());
    harness.advanceFrames(12, 20);
    EXPECT_FALSE(callout->isOpen());
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
    // Back with whoever made it, off the layer and hidden.
    EXPECT_EQ(home.get(), callout);
    EXPECT_EQ(harness.stage().frameworkPopups().numChildren(), 0);
    EXPECT_FALSE(callout->isVisible());

    // Opened again: at full opacity, on the layer.
    open();
    EXPECT_TRUE(callout->isOpen());
    EXPECT_EQ(callout->alpha(), 1);
    EXPECT_EQ(callout->displayParent(), &harness.stage().frameworkPopups());
}

TEST_F(TooltipContainerTest, WithoutAutoCloseAnOutsidePressChangesNothing)
{
    make(QRectF(10, 100, 300, 40), QSizeF(300, 40), TooltipContainer::BOTTOM);
    callout->autoClose = false;
    open();
    harness.stage().pointer().press(QPointF(100, 400));
    harness.stage().pointer().release(QPointF(100, 400));
    harness.stage().pointer().wheel(QPointF(100, 400), -120);
    harness.advanceFrames(40, 20);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_FALSE(callout->fading());
    EXPECT_EQ(callout->alpha(), 1);
}

TEST_F(TooltipContainerTest, WheelOutsideCloses)
{
    make(QRectF(10, 100, 300, 40), QSizeF(300, 40), TooltipContainer::BOTTOM);
    open();
    harness.stage().pointer().wheel(QPointF(100, 400), -120);
    harness.advanceFrames(40, 20);
    EXPECT_FALSE(callout->isOpen());
}

// While open the callout follows its owner: a moved owner that validates again moves
// the callout, which may change sides.
TEST_F(TooltipContainerTest, FollowsItsOwner)
{
    make(QRectF(10, 100, 300, 40), QSizeF(300, 40), TooltipContainer::BOTTOM);
    open();
    owner->setPos(10, 200);
    owner->invalidateDisplayList();
    harness.advanceFrames(2);
    EXPECT_EQ(callout->pos(), QPointF(5, 241));
    owner->setPos(10, 440);
    owner->invalidateDisplayList();
    harness.advanceFrames(2);
    EXPECT_EQ(callout->chosenPosition(), TooltipContainer::TOP);
    EXPECT_NEAR(apex().y(), 440, 1e-9);
}

struct HolderCase
{
    const char* name;
    QRectF owner;
    int preferred;
    int chosen;
    const char* styleName;
    // The tip's width along the box and its depth beside it; the correction.
    double tipWidth;
    double tipHeight;
    double correction;
};

class TipHolderTest : public TooltipContainerTest, public ::testing::WithParamInterface<HolderCase>
{};

// Image tips: the holder stands where the chosen side's tip belongs, as large as the
// tip (across for a box above or below, turned for one beside), only the chosen
// side's picture shows, and the skin draws no tip.
TEST_P(TipHolderTest, PlacesTheChosenSidesPicture)
{
    const HolderCase& c = GetParam();
    make(c.owner, QSizeF(100, 40), c.preferred, c.styleName);
    open();
    ASSERT_EQ(callout->chosenPosition(), c.chosen) << c.name;
    EXPECT_EQ(callout->tipDepthCorrection(), c.correction);
    EXPECT_EQ(skin()->tipPosition(), ITooltipSkin::NO_TIP);
    double boxWidth = 110;
    double boxHeight = 50;
    double t = callout->tipOffset();
    QPointF at;
    QSizeF size;
    switch (c.chosen) {
    case TooltipContainer::TOP:
        at = {boxWidth / 2 - c.tipWidth / 2 + t, boxHeight + c.correction};
        size = {c.tipWidth, c.tipHeight};
        break;
    case TooltipContainer::RIGHT:
        at = {0, boxHeight / 2 - c.tipWidth / 2 + t};
        size = {c.tipHeight, c.tipWidth};
        break;
    case TooltipContainer::BOTTOM:
        at = {boxWidth / 2 - c.tipWidth / 2 + t, 0};
        size = {c.tipWidth, c.tipHeight};
        break;
    default:
        at = {boxWidth + c.correction, boxHeight / 2 - c.tipWidth / 2 + t};
        size = {c.tipHeight, c.tipWidth};
        break;
    }
    EXPECT_EQ(callout->tipHolder()->pos(), at) << c.name;
    for (int side = TooltipContainer::TOP; side <= TooltipContainer::LEFT; ++side) {
        ASSERT_NE(callout->tipImage(side), nullptr);
        EXPECT_EQ(callout->tipImage(side)->isVisible(), side == c.chosen) << c.name << " side " << side;
    }
    platform::ui::DisplayObject* shown = callout->tipImage(c.chosen);
    EXPECT_EQ(QSizeF(shown->width(), shown->height()), size) << c.name;
    EXPECT_DOUBLE_EQ(callout->tipDepths()[c.chosen], c.tipHeight + c.correction);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TipHolderTest,
                         ::testing::Values(HolderCase{"top", QRectF(10, 200, 300, 40), TooltipContainer::TOP,
                                                      TooltipContainer::TOP, "imageTips", 22, 11, -2},
                                           HolderCase{"right", QRectF(10, 200, 40, 40), TooltipContainer::RIGHT,
                                                      TooltipContainer::RIGHT, "imageTips", 24, 12, -2},
                                           HolderCase{"bottom", QRectF(10, 200, 300, 40), TooltipContainer::BOTTOM,
                                                      TooltipContainer::BOTTOM, "imageTips", 20, 10, -2},
                                           HolderCase{"left", QRectF(260, 200, 40, 40), TooltipContainer::LEFT,
                                                      TooltipContainer::LEFT, "imageTips", 26, 13, -2},
                                           // One picture for every side: turned by stretching for the sides.
                                           HolderCase{"shared_bottom", QRectF(10, 200, 300, 40),
                                                      TooltipContainer::BOTTOM, TooltipContainer::BOTTOM, "sharedTip",
                                                      16, 8, 3},
                                           HolderCase{"shared_right", QRectF(10, 200, 40, 40), TooltipContainer::RIGHT,
                                                      TooltipContainer::RIGHT, "sharedTip", 16, 8, 3},
                                           HolderCase{"shared_left", QRectF(260, 200, 40, 40), TooltipContainer::LEFT,
                                                      TooltipContainer::LEFT, "sharedTip", 16, 8, 3}),
                         [](const ::testing::TestParamInfo<HolderCase>& info) { return std::string(info.param.name); });

// The popup layer tells a popup of presses outside it, not of presses on it.
TEST(PopUpLayerTest, NoticesPressesOutsideEachPopup)
{
    testing::ui::StageHarness harness(160, QSize(320, 480));
    platform::ui::PopUpLayer& layer = harness.components(StyleSheet()).popUps();
    // Popups that are hit where they draw: a container around a picture.
    auto square = [](double x) {
        auto popup = std::make_unique<platform::ui::DisplayObject>();
        popup->addChild(std::make_unique<testing::ui::SolidPicture<100, 100, 0xFF2B6CB0>>());
        popup->setPos(x, 0);
        return popup;
    };
    auto* a = layer.addPopUp(square(0));
    auto* b = layer.addPopUp(square(200));
    std::vector<std::string> heardA;
    std::vector<std::string> heardB;
    auto la = a->listen(platform::ui::PopUpLayer::MOUSE_DOWN_OUTSIDE, [&](auto& e) { heardA.push_back(e.type); });
    auto lb = b->listen(platform::ui::PopUpLayer::MOUSE_DOWN_OUTSIDE, [&](auto& e) { heardB.push_back(e.type); });

    harness.stage().pointer().press(QPointF(250, 50));
    harness.stage().pointer().release(QPointF(250, 50));
    harness.stage().pointer().press(QPointF(150, 300));
    harness.stage().pointer().release(QPointF(150, 300));
    EXPECT_EQ(heardA.size(), 2u);
    EXPECT_EQ(heardB.size(), 1u);

    layer.bringToFront(*a);
    EXPECT_EQ(harness.stage().frameworkPopups().getChildIndex(a), 1);
    std::unique_ptr<platform::ui::DisplayObject> back = layer.removePopUp(*a);
    EXPECT_EQ(back.get(), a);
    EXPECT_FALSE(layer.holds(*a));
}

} // namespace
} // namespace tivora::widgets
