#include <QPointF>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "components/raw/Slider.h"
#include "platform/ui/Stage.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components::raw {
namespace {

// A slider 300 wide on a real stage at 160 DPI (paddings 2), driven through the
// stage's pointer; the thumb's return is stepped by frames of virtual time.
class SliderTest : public ::testing::Test
{
protected:
    static constexpr double LEFT = 10;
    static constexpr double TOP = 100;
    static constexpr double WIDTH = 300;
    static constexpr int PADDING = 2;

    SliderTest()
    {
        testing::ui::RawStyleSet::registerAll(harness);
        slider = harness.add(std::make_unique<Slider>());
        slider->setLabel("Slide to delete");
        slider->setLayoutBoundsPosition(LEFT, TOP);
        slider->setLayoutBoundsSize(WIDTH, slider->getPreferredBoundsHeight());
        slider->addEventListener("change", [this](platform::events::Event&) { ++changes; });
    }

    double thumbWidth() const { return slider->thumb()->width(); }
    double thumbX() const { return slider->thumb()->x(); }
    // The thumb's x at the right end.
    double rightEnd() const { return WIDTH - PADDING - thumbWidth(); }
    // A point of the stage at a local x, in the middle of the track's height.
    QPointF at(double x) const { return {LEFT + x, TOP + slider->getLayoutBoundsHeight() / 2}; }
    // Where in the thumb the finger takes it: its middle.
    double grip() const { return std::floor(thumbWidth() / 2); }
    void takeThumb() { harness.stage().pointer().press(at(thumbX() + grip())); }
    void moveTo(double x) { harness.stage().pointer().move(at(x)); }
    void liftAt(QPointF point) { harness.stage().pointer().release(point); }
    void waitSeconds(double seconds) { harness.advanceFrames(static_cast<int>(seconds * 1000 / 16) + 1); }

    testing::ui::StageHarness harness{160};
    Slider* slider = nullptr;
    int changes = 0;
};

// The thumb starts at the left padding; the label stands in the middle of the track.
TEST_F(SliderTest, IdleThumbAtTheLeftPadding)
{
    ASSERT_TRUE(slider->thumb());
    EXPECT_EQ(thumbX(), PADDING);
    EXPECT_EQ(slider->thumb()->y(), PADDING);
    EXPECT_EQ(slider->getPreferredBoundsHeight(), 54);
    const platform::ui::TextField& label = *slider->textField();
    EXPECT_EQ(label.text(), "Slide to delete");
    EXPECT_NEAR(label.x() + label.textWidth() / 2, WIDTH / 2, 0.5);
}

// Dragged past the confirmation point and lifted on the slider: confirmed where it was
// dragged to, "change" once.
TEST_F(SliderTest, DragPastTheEndConfirmsOnce)
{
    takeThumb();
    moveTo(150);
    EXPECT_EQ(thumbX(), 150 + PADDING - grip()) << "the thumb runs the padding right of the finger's grip";
    EXPECT_FALSE(slider->thumbSelectedArea());
    moveTo(rightEnd() + grip() + 1);
    EXPECT_TRUE(slider->thumbSelectedArea());
    EXPECT_EQ(thumbX(), rightEnd());
    liftAt(at(rightEnd() + grip() + 1));
    EXPECT_TRUE(slider->selected());
    EXPECT_EQ(changes, 1);
    waitSeconds(1);
    EXPECT_EQ(thumbX(), rightEnd());
    EXPECT_EQ(changes, 1);
}

// At the right end but not past the point (strictly): the thumb goes back in 0.5 s and
// nothing is sent.
TEST_F(SliderTest, AtTheEndButShortOfThePointGoesBack)
{
    takeThumb();
    moveTo(rightEnd() + grip());
    EXPECT_EQ(thumbX(), rightEnd());
    EXPECT_FALSE(slider->thumbSelectedArea());
    liftAt(at(rightEnd() + grip()));
    waitSeconds(0.25);
    EXPECT_GT(thumbX(), PADDING);
    EXPECT_LT(thumbX(), rightEnd());
    waitSeconds(0.3);
    EXPECT_EQ(thumbX(), PADDING);
    EXPECT_FALSE(slider->selected());
    EXPECT_EQ(changes, 0);
}

// Released off the slider, and outside the window, a drag past the point confirms it
// all the same, once.
TEST_F(SliderTest, ReleasedAnywhereConfirmsOnce)
{
    for (QPointF lift : {QPointF(LEFT + WIDTH + 5, TOP - 40), QPointF(-30, -30)}) {
        slider->setSelected(false);
        changes = 0;
        takeThumb();
        moveTo(WIDTH - 1);
        ASSERT_TRUE(slider->thumbSelectedArea());
        // Out through the right edge the drag goes on.
        harness.stage().pointer().move(QPointF(LEFT + WIDTH + 5, TOP + 10));
        liftAt(lift);
        EXPECT_TRUE(slider->selected());
        EXPECT_EQ(changes, 1);
        liftAt(lift);
        harness.stage().pointer().press(lift);
        liftAt(lift);
        EXPECT_EQ(changes, 1) << "the finger-up is handled once";
    }
}

// Leaving through the left, top or bottom edge ends the drag: the thumb goes back, and
// a later finger-up past the point sends nothing.
TEST_F(SliderTest, LeavingLeftTopOrBottomEndsTheDrag)
{
    for (QPointF out : {QPointF(LEFT - 5, TOP + 20), QPointF(LEFT + 100, TOP - 5), QPointF(LEFT + 100, TOP + 60)}) {
        takeThumb();
        moveTo(200);
        harness.stage().pointer().move(out);
        moveTo(WIDTH - 1);
        EXPECT_LT(thumbX(), rightEnd()) << "moves are not followed any more";
        liftAt(at(WIDTH - 1));
        waitSeconds(0.6);
        EXPECT_EQ(thumbX(), PADDING);
        EXPECT_EQ(changes, 0);
    }
}

// A press on the track beside the thumb does nothing.
TEST_F(SliderTest, PressBesideTheThumbDoesNothing)
{
    harness.stage().pointer().press(at(200));
    moveTo(250);
    EXPECT_EQ(thumbX(), PADDING);
    liftAt(at(250));
    EXPECT_EQ(changes, 0);
    // The thumb's edges themselves are beside it.
    harness.stage().pointer().press(at(PADDING));
    moveTo(100);
    EXPECT_EQ(thumbX(), PADDING);
    liftAt(at(100));
}

// A press on the thumb while it goes back stops it there and drags it again.
TEST_F(SliderTest, PressWhileGoingBackStopsTheReturn)
{
    takeThumb();
    moveTo(200);
    liftAt(at(200));
    waitSeconds(0.1);
    const double caught = thumbX();
    ASSERT_GT(caught, PADDING);
    takeThumb();
    waitSeconds(0.6);
    EXPECT_EQ(thumbX(), caught) << "the return stopped";
    moveTo(caught + grip() + 20);
    EXPECT_EQ(thumbX(), caught + grip() + 20 + PADDING - slider->thumbStartX()) << "the grip is whole pixels";
    liftAt(at(caught + grip() + 20));
}

// A tap on the thumb without a move never confirms, also right after a confirmed slide;
// setting `selected` to false from code sends the thumb back at once, silently.
TEST_F(SliderTest, TapOnTheThumbNeverConfirms)
{
    takeThumb();
    liftAt(at(thumbX() + grip()));
    EXPECT_EQ(changes, 0);

    takeThumb();
    moveTo(WIDTH - 1);
    liftAt(at(WIDTH - 1));
    ASSERT_EQ(changes, 1);
    takeThumb();
    liftAt(at(thumbX() + grip()));
    waitSeconds(0.6);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(slider->selected());
    EXPECT_EQ(thumbX(), rightEnd()) << "a confirmed slider goes back to its right end";

    slider->setSelected(false);
    EXPECT_EQ(thumbX(), PADDING);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace tivora::components::raw
