#include <QImage>
#include <QPointF>
#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/Shape.h"
#include "platform/ui/components/Scroller.h"
#include "support/ui/Finger.h"
#include "support/ui/Pixels.h"
#include "support/ui/StageHarness.h"
#include "utils/DateUtil.h"
#include "widgets/Wheel.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::widgets {
namespace {

using testing::ui::Finger;
using testing::ui::StageHarness;

std::vector<std::string> dayEntries()
{
    return utils::DateUtil::getTimeDays("0 days", 90);
}

// One wheel of the 91 day entries in its scroller, styled by the app's sheet at the
// density, five rows high, on a white page.
class WheelTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        harness.components();
        auto page = std::make_unique<platform::ui::Shape>();
        page->graphics().beginFill(0xFFFFFF);
        page->graphics().drawRect(0, 0, harness.stage().size().width(), harness.stage().size().height());
        page->graphics().endFill();
        harness.add(std::move(page));

        auto made = std::make_unique<Wheel>();
        made->setDataProvider(dayEntries());
        wheel = made.get();
        auto holder = std::make_unique<SparkScroller>();
        holder->setStyleName("wheelScroller");
        holder->setViewport(std::move(made));
        wheel->setScroller(holder.get());
        holder->setWidth(160 * scale());
        holder->setHeight(5 * band());
        holder->setPos(10, 10);
        scroller = harness.add(std::move(holder));
        changes = 0;
        wheel->addEventListener(Wheel::CHANGE, [this](platform::events::Event&) { ++changes; });
        harness.advanceFrames(2);
    }

    double scale() const { return GetParam() / 160.0; }
    double band() const { return 40 * scale(); }
    double position() const { return wheel->verticalScrollPosition(); }
    void rest() { harness.advanceFrames(400); }
    QPointF onWheel(double x, double y) const { return wheel->mapToScene(QPointF(x, y)); }
    QPointF bandCentre() const
    {
        const QRectF& shown = wheel->selectionBand();
        return onWheel(shown.center().x(), shown.center().y());
    }
    // From near the wheel's bottom, faster than the throw's cap.
    void flickUp()
    {
        const double move = 40 * scale();
        finger.press(onWheel(80 * scale(), 5 * band() - 10 * scale()));
        finger.moveBy({0, -move}, 3, 10);
        finger.release(finger.at() + QPointF(0, -move), 10);
    }
    void announceRest()
    {
        platform::events::Event rested(platform::ui::Scroller::SCROLL);
        scroller->dispatchEvent(rested);
    }

    StageHarness harness{GetParam()};
    Finger finger{harness};
    Wheel* wheel = nullptr;
    SparkScroller* scroller = nullptr;
    int changes = 0;
};

// Without a leading of the text style's own, a row is exactly the band, and the band
// is centred in the wheel.
TEST_P(WheelTest, RowsAreTheBandHigh)
{
    EXPECT_EQ(wheel->rowStep(), band());
    EXPECT_EQ(wheel->selectionBand(), QRectF(0, 2 * band(), 160 * scale(), band()));
    EXPECT_EQ(scroller->content(), wheel->selectionBand());
    EXPECT_EQ(wheel->contentHeight() - wheel->viewportHeight(), 90 * band());
    EXPECT_EQ(wheel->verticalStep(platform::ui::ScrollUnit::Down), band());
}

// At p = k x step entry k's ink lies inside the band, centred within a pixel, from
// the first entry to the last: the rows never drift from the band.
TEST_P(WheelTest, EveryEntrysInkIsCentredInTheBand)
{
    for (int k : {0, 1, 9, 45, 90}) {
        SCOPED_TRACE("entry " + std::to_string(k));
        wheel->setVerticalScrollPosition(k * wheel->rowStep());
        QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
        const QRectF shown = wheel->mapRectToScene(wheel->selectionBand());
        const QRect area = shown.toAlignedRect().adjusted(0, 1, 0, -1);
        std::optional<QRect> ink = testing::ui::inkBox(picture, area, {0xFF, 0xFF, 0xFF}, 64);
        ASSERT_TRUE(ink);
        EXPECT_GT(ink->top(), area.top());
        EXPECT_LT(ink->bottom(), area.bottom());
        EXPECT_NEAR((ink->top() + ink->bottom() + 1) / 2.0, shown.center().y(), 1);
    }
}

// The last entry is reached by a timed glide and by a hard throw, and both settle
// exactly on its row and choose it.
TEST_P(WheelTest, TheLastEntryIsReachedByGlideAndByThrow)
{
    scroller->scrollTo(90 * wheel->rowStep());
    rest();
    EXPECT_EQ(position(), 90 * wheel->rowStep());
    EXPECT_EQ(wheel->selectedIndex(), 90);
    EXPECT_EQ(wheel->selectedItem(), "90 days");
    EXPECT_EQ(changes, 1);

    // A throw runs at most some twenty rows: thrown from five rows short of the end it
    // runs past it and settles back on the last row.
    scroller->scrollTo(85 * wheel->rowStep());
    rest();
    ASSERT_EQ(wheel->selectedIndex(), 85);
    flickUp();
    harness.advanceFrames(10);
    EXPECT_TRUE(scroller->isMotionPlaying());
    rest();
    EXPECT_EQ(position(), 90 * wheel->rowStep());
    EXPECT_EQ(wheel->selectedIndex(), 90);
}

// A tap below the band glides the next row into it and chooses that entry.
TEST_P(WheelTest, ATapBelowTheBandBringsTheNextRowIn)
{
    const QRectF& shown = wheel->selectionBand();
    const QPointF below = onWheel(shown.center().x(), shown.bottom() + band() / 2);
    finger.press(below);
    finger.release(below);
    rest();
    EXPECT_EQ(position(), wheel->rowStep());
    EXPECT_EQ(wheel->selectedIndex(), 1);
    EXPECT_EQ(changes, 1);
}

// A rest notice that finds the position outside the entries reads nothing and
// changes nothing, not even `animating`; the notice at rest inside does.
TEST_P(WheelTest, NoticesOutsideTheEntriesAreIgnored)
{
    for (double outside : {-2 * band(), -1.5 * band(), 91 * band(), 120 * band()}) {
        wheel->setVerticalScrollPosition(outside);
        wheel->animating = true;
        announceRest();
        EXPECT_EQ(wheel->selectedIndex(), 0);
        EXPECT_TRUE(wheel->animating);
    }
    EXPECT_EQ(changes, 0);
    wheel->setVerticalScrollPosition(3 * band());
    announceRest();
    EXPECT_FALSE(wheel->animating);
    EXPECT_EQ(wheel->selectedIndex(), 3);
    EXPECT_EQ(changes, 1);
}

// Two rest notices at one position announce one change; a throw that ends on the row
// the wheel was on announces none; a drag under way announces nothing.
TEST_P(WheelTest, OnlyANewRowAtRestIsAChange)
{
    wheel->setVerticalScrollPosition(2 * band());
    announceRest();
    announceRest();
    EXPECT_EQ(changes, 1);

    // Released slowly, a few pixels on, the throw snaps back to its row.
    scroller->performThrow(0, -0.02);
    EXPECT_TRUE(scroller->isMotionPlaying());
    rest();
    EXPECT_EQ(position(), 2 * band());
    EXPECT_EQ(changes, 1);

    finger.press(bandCentre());
    finger.moveBy({0, -band() / 2}, 4, 20);
    harness.advanceFrames(3);
    EXPECT_GT(position(), 2 * band());
    EXPECT_EQ(changes, 1);
    finger.release(finger.at(), 300);
    rest();
    EXPECT_LE(changes, 2);
}

// Turning by setSelectedIndex: animated, a glide that ends on the row and announces
// nothing; at once, the position follows without a glide.
TEST_P(WheelTest, TurningFromCodeAnnouncesNothing)
{
    wheel->setSelectedIndex(5, true);
    EXPECT_TRUE(wheel->animating);
    EXPECT_TRUE(scroller->isMotionPlaying());
    rest();
    EXPECT_EQ(position(), 5 * wheel->rowStep());
    EXPECT_FALSE(wheel->animating);
    wheel->setSelectedIndex(7, false);
    EXPECT_EQ(position(), 7 * wheel->rowStep());
    EXPECT_EQ(wheel->selectedItem(), "7 days");
    EXPECT_EQ(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(Densities, WheelTest, ::testing::Values(160, 240, 320));

// The entries and the selection, without a screen.
TEST(WheelEntries, SelectionFollowsTheEntries)
{
    Wheel wheel;
    wheel.setDataProvider({"a", "b", "c", "b"});
    EXPECT_EQ(wheel.selectedIndex(), 0);
    EXPECT_EQ(wheel.selectedItem(), "a");
    wheel.setSelectedItem("b");
    EXPECT_EQ(wheel.selectedIndex(), 3);
    wheel.setSelectedItem("z");
    EXPECT_EQ(wheel.selectedIndex(), 3);
    wheel.setDataProvider({"x", "y"});
    EXPECT_EQ(wheel.selectedIndex(), 1);
    EXPECT_EQ(wheel.selectedItem(), "y");
    wheel.setDataProvider({});
    EXPECT_EQ(wheel.selectedIndex(), -1);
    EXPECT_FALSE(wheel.selectedItem());
    wheel.setDataProvider({"p", "q"});
    wheel.setSelectedIndex(1);
    EXPECT_EQ(wheel.selectedItem(), "q");
}

} // namespace
} // namespace tivora::widgets
