/*
 * Checks how a popup is sized, placed, faded and taken off again. The placement cases open one
 * content over a moved parent and read its bounds straight after open, without running a frame.
 * The timing tests share a fixture that steps the harness clock in 16 ms frames and counts from
 * the start of the test, so the times they name are absolute. They watch the content's alpha and
 * whether it still hangs on the stage's popup layer. The request helper builds the event for
 * contents that are display objects.
 */
#include <any>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "events/PopupEvent.h"
#include "model/constants/LayoutTypes.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "shell/ui/PopupManager.h"
#include "support/ui/Box.h"
#include "support/ui/StageHarness.h"

namespace tivora::shell::ui {
namespace {

using events::PopupEvent;
using platform::ui::DisplayObject;
using testing::ui::Box;
using testing::ui::StageHarness;

std::shared_ptr<Box> box(double width, double height)
{
    return std::make_shared<Box>(width, height);
}

// The parameter is a pointer to the base class so that a Box pointer is converted before it is
// stored in the event, whose content field also accepts values of unrelated types.
PopupEvent request(std::shared_ptr<DisplayObject> content, const char* layout = model::LayoutTypes::CENTER)
{
    PopupEvent open(PopupEvent::OPEN);
    open.content = std::move(content);
    open.layoutType = layout;
    return open;
}

struct PlacementCase
{
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    int dpi;
    QSizeF parent;
    QPointF parentAt;
    double wanted;
    const char* layout;
    int x;
    int y;
    // Added to the centred y, so a negative value moves the popup up: 450 with -67 gives 383.
    int verticalCenter;
    // Goes to the manager's constructor, while useCacheParent travels with the event. The cached
    // origin counts only when both are true; with either one false the parent's present origin is
    // used.
    bool cacheParent;
    bool useCacheParent;
    QPointF expectedAt;
    double expectedWidth;
};

class PopupPlacement : public ::testing::TestWithParam<PlacementCase>
{};

// The parent is moved after the manager was made, so a cached origin shows.
TEST_P(PopupPlacement, SizesAndPlacesTheContent)
{
    const PlacementCase& c = GetParam();
    StageHarness harness(c.dpi, QSize(480, 800));
    auto* parent = harness.add(std::make_unique<Box>(c.parent.width(), c.parent.height()));
    parent->setLayoutBoundsSize(c.parent.width(), c.parent.height());
    parent->setPos(c.parentAt);
    PopupManager popups(harness.stage(), parent, c.cacheParent);
    parent->setPos(c.parentAt + QPointF(100, 100));
    auto content = box(c.wanted, 100);
    PopupEvent open = request(content, c.layout);
    open.x = c.x;
    open.y = c.y;
    open.verticalCenter = c.verticalCenter;
    open.useCacheParent = c.useCacheParent;
    // Sizing and placing must be finished when open returns, because the expectations follow
    // without a frame in between.
    popups.open(open);
    EXPECT_EQ(content->pos(), c.expectedAt);
    EXPECT_EQ(content->getLayoutBoundsWidth(), c.expectedWidth);
    EXPECT_EQ(content->getLayoutBoundsHeight(), 100);
    EXPECT_EQ(content->displayParent(), &harness.stage().popups());
}

// The content gets at most the parent's width less both paddings: at 240 dpi 480 - 30 - 30 = 420,
// and x is 100 + (480 - 420) / 2 = 130. A parent of width 0 sets no cap, so 500 stays and x is 100
// + (0 - 500) / 2 = -150. A parent of 30 less 40 would be negative and gives 0. The fixed layout
// adds x to the parent's origin: 10 + 100 + 5 = 115, or 10 + 5 = 15 from the cache.
INSTANTIATE_TEST_SUITE_P(
    PopupManager, PopupPlacement,
    ::testing::Values(
        // A notice: 67 px above the middle of a phone-sized parent.
        PlacementCase{"notice", 160, {480, 800}, {0, 0}, 400, "center", 0, 0, -67, false, true, {140, 383}, 400},
        PlacementCase{"capped_at_240", 240, {480, 800}, {0, 0}, 500, "center", 0, 0, 0, false, true, {130, 450}, 420},
        PlacementCase{"parent_of_width_0", 240, {0, 0}, {0, 0}, 500, "center", 0, 0, 0, false, true, {-150, 50}, 500},
        PlacementCase{"parent_narrower_than_paddings",
                      160,
                      {30, 800},
                      {0, 0},
                      500,
                      "center",
                      0,
                      0,
                      0,
                      false,
                      true,
                      {115, 450},
                      0},
        PlacementCase{"fixed", 160, {200, 300}, {10, 20}, 100, "fixed", 5, 7, 0, false, true, {115, 127}, 100},
        PlacementCase{"fixed_cached", 160, {200, 300}, {10, 20}, 100, "fixed", 5, 7, 0, true, true, {15, 27}, 100},
        PlacementCase{
            "fixed_cache_not_used", 160, {200, 300}, {10, 20}, 100, "fixed", 5, 7, 0, true, false, {115, 127}, 100},
        PlacementCase{"center_cached", 160, {200, 300}, {10, 20}, 100, "center", 0, 0, 0, true, true, {60, 120}, 100},
        PlacementCase{
            "other_layout_leaves_it", 160, {200, 300}, {10, 20}, 100, "grid", 5, 7, 0, false, true, {0, 0}, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// With the parent at the origin the sums are plain: x is (480 - 400) / 2 = 40 and y is (800 - 100)
// / 2 - 67 = 283.
TEST(PopupManagerTest, TheNoticeOfAPhoneStandsAt40And283)
{
    StageHarness harness(160, QSize(480, 800));
    auto* parent = harness.add(std::make_unique<Box>(480, 800));
    parent->setLayoutBoundsSize(480, 800);
    PopupManager popups(harness.stage(), parent);
    auto notice = box(400, 100);
    PopupEvent open = request(notice);
    open.verticalCenter = -67;
    popups.open(open);
    EXPECT_EQ(notice->pos(), QPointF(40, 283));
}

// Without a parent a popup is placed on the popup layer, which spans the screen.
TEST(PopupManagerTest, WithoutAParentThePopupLayerSpansTheScreen)
{
    StageHarness harness(240, QSize(480, 800));
    PopupManager popups(harness.stage());
    auto notice = box(500, 100);
    PopupEvent open = request(notice);
    open.verticalCenter = -67;
    popups.open(open);
    // The cap applies here too, taken from the screen width: 480 - 2 * 30 = 420, which leaves x at
    // 30.
    EXPECT_EQ(notice->getLayoutBoundsWidth(), 420);
    EXPECT_EQ(notice->pos(), QPointF(30, 283));
}

// The padding is chosen per density and not scaled: 213 shares the 30 of 240, and both 120 and 480
// get the 20 of 160.
TEST(PopupManagerTest, PaddingsFollowTheDensity)
{
    for (auto [dpi, padding] : {std::pair{160, 20}, {213, 30}, {240, 30}, {320, 40}, {120, 20}, {480, 20}}) {
        StageHarness harness(dpi, QSize(320, 480));
        PopupManager popups(harness.stage());
        EXPECT_EQ(popups.paddingLeft, padding) << dpi;
        EXPECT_EQ(popups.paddingRight, padding) << dpi;
    }
}

TEST(PopupManagerTest, AContentThatIsNoDisplayObjectOpensNothing)
{
    StageHarness harness;
    PopupManager popups(harness.stage());
    PopupEvent open(PopupEvent::OPEN);
    open.content = std::string("not a view");
    popups.open(open);
    // A null pointer of the right type must be turned down just like a value of the wrong type.
    open.content = std::shared_ptr<DisplayObject>();
    popups.open(open);
    EXPECT_FALSE(popups.isOpen());
    EXPECT_EQ(harness.stage().popups().numChildren(), 0);
    popups.close();
    EXPECT_FALSE(popups.isOpen()) << "closing with nothing open does nothing";
}

// Frames every 16 ms: frame k runs at k * 16 ms after the opening.
class PopupTiming : public ::testing::Test
{
protected:
    bool onLayer(const std::shared_ptr<Box>& content) { return content->displayParent() == &harness.stage().popups(); }
    // Takes a time since the start of the test, not a span, and stops at the last whole frame not
    // after it: framesUntil(1000) would stop at 992. A time already passed runs nothing.
    void framesUntil(int ms)
    {
        while (elapsed + 16 <= ms) {
            harness.advanceFrames(1);
            elapsed += 16;
        }
    }

    // Must stay above popups, which is built from its stage and has to be destroyed first.
    StageHarness harness{160, QSize(480, 800)};
    PopupManager popups{harness.stage()};
    int elapsed = 0;
};

// The fade lasts 1400 ms, which is no multiple of 16. Frame 87 at 1392 is still below 1, and frame
// 88 at 1408 must land on exactly 1.0 without overshooting.
TEST_F(PopupTiming, FadesInToExactlyOneAt1400Ms)
{
    auto content = box(200, 50);
    popups.open(request(content));
    EXPECT_EQ(content->alpha(), 0);
    framesUntil(704);
    EXPECT_GT(content->alpha(), 0.5);
    EXPECT_LT(content->alpha(), 1);
    framesUntil(1392);
    EXPECT_LT(content->alpha(), 1);
    framesUntil(1408);
    EXPECT_EQ(content->alpha(), 1.0);
}

TEST_F(PopupTiming, AutoCloseCountsFromTheOpeningAndFadesOutFromTheOpacityReached)
{
    auto content = box(200, 50);
    PopupEvent open = request(content);
    open.autoClose = 1000;
    popups.open(open);
    // 992 is the last frame before the timer's 1000 ms and 1008 the first after it.
    framesUntil(992);
    const double reached = content->alpha();
    ASSERT_LT(reached, 1);
    framesUntil(1008);
    EXPECT_LT(content->alpha(), reached) << "the fade-out starts where the fade-in stood";
    EXPECT_GT(content->alpha(), reached - 0.1);
    // The fade-out runs from 1000 to 1000 + 1400 = 2400, which is itself a frame (150 * 16), so
    // 2384 is the last frame with the popup on the layer.
    framesUntil(2384);
    EXPECT_TRUE(onLayer(content));
    EXPECT_TRUE(popups.isOpen()) << "open while it fades out";
    framesUntil(2400);
    EXPECT_FALSE(onLayer(content));
    EXPECT_FALSE(popups.isOpen());
    EXPECT_EQ(content->alpha(), 1) << "given back as it came";
}

TEST_F(PopupTiming, OpeningWhileTheOldOneFadesOutRemovesItAtOnce)
{
    auto first = box(200, 50);
    auto second = box(300, 60);
    popups.open(request(first));
    framesUntil(1600);
    popups.close();
    framesUntil(2000);
    popups.open(request(second));
    EXPECT_FALSE(onLayer(first));
    EXPECT_EQ(first->alpha(), 1);
    EXPECT_EQ(harness.stage().popups().numChildren(), 1);
    EXPECT_EQ(popups.content().get(), second.get());
    // The first popup's fade, begun at 1600, would have ended at 3000. Running to 4000 passes that
    // moment.
    framesUntil(4000);
    EXPECT_TRUE(onLayer(second)) << "the old fade's end leaves the new popup alone";
}

TEST_F(PopupTiming, ClosingTwiceRestartsTheFadeAndRemovesOnce)
{
    auto content = box(200, 50);
    PopupEvent open = request(content);
    open.effect = false;
    popups.open(open);
    EXPECT_EQ(content->alpha(), 1);
    popups.close();
    framesUntil(704);
    const double halfway = content->alpha();
    popups.close();
    framesUntil(720);
    EXPECT_LT(content->alpha(), halfway);
    // The second close came at 704, so its fade ends at 704 + 1400 = 2104, between the frames 2096
    // and 2112. The first fade alone would have ended at 1400.
    framesUntil(2096);
    EXPECT_TRUE(onLayer(content)) << "the second close started a fade of its own";
    framesUntil(2112);
    EXPECT_FALSE(onLayer(content));
    EXPECT_EQ(harness.stage().popups().numChildren(), 0);
}

TEST_F(PopupTiming, ClosingAtOnceTakesItOffWithoutAFade)
{
    auto content = box(200, 50);
    popups.open(request(content));
    framesUntil(400);
    popups.close(false);
    EXPECT_FALSE(onLayer(content));
    EXPECT_FALSE(popups.isOpen());
    EXPECT_EQ(content->alpha(), 1);
}

// A notice closes itself after a second; a popup list opened after it stays.
TEST_F(PopupTiming, TheTimerOfANoticeLeavesThePopupOpenedAfterIt)
{
    auto notice = box(200, 50);
    PopupEvent open = request(notice);
    open.autoClose = 1000;
    popups.open(open);
    framesUntil(496);
    auto list = box(300, 200);
    popups.open(request(list));
    // 1504 lies past the notice's own deadline of 1000 and also past 496 + 1000 = 1496, where a
    // delay wrongly carried over to the list would fire.
    framesUntil(1504);
    const double fadingIn = list->alpha();
    EXPECT_TRUE(onLayer(list));
    EXPECT_TRUE(popups.isOpen());
    framesUntil(1600);
    EXPECT_GT(list->alpha(), fadingIn) << "still fading in, not out";
    // The list reaches full opacity at 496 + 1400 = 1896. A fade-out begun at 1496 would have
    // removed it by 2896, so 3000 rules that out.
    framesUntil(3000);
    EXPECT_TRUE(onLayer(list));
    EXPECT_EQ(list->alpha(), 1);
}

TEST_F(PopupTiming, ASecondNoticeClosesASecondAfterItsOwnOpening)
{
    auto first = box(200, 50);
    auto second = box(200, 50);
    PopupEvent open = request(first);
    open.autoClose = 1000;
    popups.open(open);
    framesUntil(496);
    open.content = std::shared_ptr<DisplayObject>(second);
    // Without the opening fade alpha is 1 from the start, so any drop below 1 can only come from
    // the closing. That is due at 496 + 1000 = 1496.
    open.effect = false;
    popups.open(open);
    framesUntil(1488);
    EXPECT_EQ(second->alpha(), 1) << "not yet fading at 992 ms of its own";
    framesUntil(1520);
    EXPECT_LT(second->alpha(), 1);
}

} // namespace
} // namespace tivora::shell::ui
