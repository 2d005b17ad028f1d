#include <QPointF>
#include <QRectF>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/core/FocusManager.h"
#include "platform/ui/core/TouchInteractionEvent.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "platform/ui/styles/ClassReference.h"
#include "support/ui/Finger.h"
#include "support/ui/ScrollContent.h"
#include "support/ui/StageHarness.h"
#include "support/ui/TestScrollBars.h"
#include "widgets/scroll/SparkScroller.h"
#include "widgets/scroll/SparkScrollerLayout.h"

namespace tivora::widgets {
namespace {

namespace ui = platform::ui;
using ::testing::ElementsAre;
using testing::ui::Finger;
using testing::ui::RowsViewport;

constexpr double ROW = 44;

// A wheel's scroller: five rows of 44 shown, of thirty, at the stage's corner, in the
// app's style sheet (touch, "auto" policies).
class SparkScrollerTest : public ::testing::Test
{
protected:
    void SetUp() override { make(); }

    SparkScroller* make(std::unique_ptr<ui::LayoutGroup> content = nullptr, const char* mode = "touch",
                        bool bars = false)
    {
        harness.components();
        if (scroller)
            harness.stage().content().removeChild(scroller);
        auto made = std::make_unique<SparkScroller>();
        if (bars)
            made->setStyle("skinClass", ui::ClassReference::of<testing::ui::BarsSkin>("BarsSkin"));
        made->setStyle("interactionMode", mode);
        made->setViewport(content ? std::move(content) : std::make_unique<RowsViewport>(30, ROW, 200));
        made->setLayoutBoundsSize(200, 5 * ROW);
        made->addEventListener(ui::Scroller::SCROLL, [this](platform::events::Event&) {
            scrolledAt.push_back(scroller->viewport()->verticalScrollPosition());
        });
        made->addEventListener(ui::TouchInteractionEvent::TOUCH_INTERACTION_STARTING,
                               [this](platform::events::Event&) { ++startings; });
        scroller = harness.add(std::move(made));
        harness.advanceFrames(1);
        scrolledAt.clear();
        return scroller;
    }
    ui::IViewport& view() const { return *scroller->viewport(); }
    double position() const { return view().verticalScrollPosition(); }
    void restFor(int ms) { harness.advanceFrames(ms / 16 + 1); }
    void tap(QPointF point)
    {
        finger.press(point);
        finger.release(point);
    }
    void flickUp(double pixelsPerMs, QPointF from = {100, 200})
    {
        finger.press(from);
        finger.moveBy({0, -pixelsPerMs * 10}, 6, 10);
        finger.release(finger.at() + QPointF(0, -pixelsPerMs * 10), 10);
    }

    testing::ui::StageHarness harness;
    Finger finger{harness};
    SparkScroller* scroller = nullptr;
    std::vector<double> scrolledAt;
    int startings = 0;
};

struct TapCase
{
    std::string name;
    double position;
    double y;
    std::optional<double> target;
};

void PrintTo(const TapCase& c, std::ostream* out)
{
    *out << c.name;
}

class TapBandTest : public SparkScrollerTest, public ::testing::WithParamInterface<TapCase>
{};

// With the band at 88 to 132, a tap below or above it glides the tapped row into it
// in the 700 ms class (and its 600 ms settle); a tap inside it, on either edge, or above
// the first row does nothing.
TEST_P(TapBandTest, TapGlidesTheRowIntoTheBand)
{
    scroller->setContent(QRectF(0, 2 * ROW, 200, ROW));
    view().setVerticalScrollPosition(GetParam().position);
    tap({100, GetParam().y});
    if (!GetParam().target) {
        EXPECT_FALSE(scroller->isMotionPlaying());
        restFor(1400);
        EXPECT_EQ(position(), GetParam().position);
        EXPECT_TRUE(scrolledAt.empty());
        return;
    }
    ASSERT_TRUE(scroller->isMotionPlaying());
    EXPECT_EQ(scroller->throwEffect()->duration(), 700 + 600);
    restFor(1300);
    EXPECT_EQ(position(), *GetParam().target);
    ASSERT_FALSE(scrolledAt.empty());
    EXPECT_EQ(scrolledAt.back(), *GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Taps, TapBandTest,
                         ::testing::Values(TapCase{"Below", 132, 150, 176}, TapCase{"Above", 132, 80, 88},
                                           TapCase{"Inside", 132, 100, std::nullopt},
                                           TapCase{"TopEdge", 132, 88, std::nullopt},
                                           TapCase{"BottomEdge", 132, 132, std::nullopt},
                                           TapCase{"AboveTheFirstRow", 0, 10, std::nullopt}),
                         [](const auto& info) { return info.param.name; });

// Without a band a tap does nothing at all.
TEST_F(SparkScrollerTest, TapWithoutABandDoesNothing)
{
    view().setVerticalScrollPosition(132);
    tap({100, 200});
    EXPECT_FALSE(scroller->isMotionPlaying());
}

// A throw ends on a whole row.
TEST_F(SparkScrollerTest, ThrowEndsOnARow)
{
    flickUp(0.5);
    ASSERT_TRUE(scroller->isMotionPlaying());
    restFor(2500);
    EXPECT_GT(position(), 300);
    EXPECT_EQ(std::fmod(position(), ROW), 0);
    ASSERT_FALSE(scrolledAt.empty());
    EXPECT_EQ(scrolledAt.back(), position());
}

// Caught while it settles back from past the top, the wheel is on its top at once,
// and the finger drags on from there: no slop, no new notice.
TEST_F(SparkScrollerTest, PressPastTheTopJumpsBackAndDragsOn)
{
    finger.press({100, 50});
    finger.moveBy({0, 10}, 12);
    EXPECT_EQ(position(), -50);
    finger.release(finger.at(), 200);
    harness.advanceFrames(3);
    ASSERT_LT(position(), 0);
    ASSERT_TRUE(scroller->isMotionPlaying());

    finger.press({100, 100});
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(scroller->isMotionPlaying());
    finger.moveTo({100, 105});
    EXPECT_EQ(position(), -2);
    EXPECT_EQ(startings, 1);
    finger.release(finger.at(), 200);
    restFor(800);
    EXPECT_EQ(position(), 0);
}

// Released at rest on a row, the settle lands at its first frame: "scroll" comes at
// once and again when the 800 ms are over, at the same position. A motion stopped by a
// press announces nothing.
TEST_F(SparkScrollerTest, ScrollComesTwiceOrNotAtAll)
{
    view().setVerticalScrollPosition(ROW);
    finger.press({100, 100});
    finger.moveTo({100, 80});
    finger.moveBy({0, 0}, 4);
    finger.release(finger.at());
    harness.advanceFrames(1);
    EXPECT_THAT(scrolledAt, ElementsAre(ROW));
    restFor(800);
    EXPECT_THAT(scrolledAt, ElementsAre(ROW, ROW));

    scrolledAt.clear();
    flickUp(1);
    harness.advanceFrames(5);
    finger.press({100, 100});
    restFor(3000);
    EXPECT_TRUE(scrolledAt.empty());
    finger.release(finger.at());
    restFor(800);
    EXPECT_FALSE(scrolledAt.empty());
}

// A timed glide lands exactly on its target, after its class time and the settle.
TEST_F(SparkScrollerTest, ScrollToLandsOnTheTarget)
{
    scroller->scrollTo(10 * ROW);
    EXPECT_EQ(scroller->throwEffect()->duration(), 1600 + 600);
    restFor(1600);
    EXPECT_LT(position(), 10 * ROW);
    restFor(600);
    EXPECT_EQ(position(), 10 * ROW);
    EXPECT_EQ(scrolledAt.back(), 10 * ROW);
}

// Without a vertical axis (the day strip's shape) a glide only stops the throw.
TEST_F(SparkScrollerTest, ScrollToWithoutAVerticalAxisOnlyStops)
{
    make(testing::ui::blockViewport(5000, 5 * ROW));
    ASSERT_TRUE(scroller->canScrollHorizontally());
    ASSERT_FALSE(scroller->canScrollVertically());
    finger.press({150, 100});
    finger.moveBy({-10, 0}, 6);
    finger.release(finger.at() + QPointF(-10, 0), 10);
    harness.advanceFrames(5);
    ASSERT_TRUE(scroller->isMotionPlaying());
    double caught = view().horizontalScrollPosition();
    scroller->scrollTo(300);
    EXPECT_FALSE(scroller->isMotionPlaying());
    restFor(3000);
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(view().horizontalScrollPosition(), caught);
    EXPECT_TRUE(scrolledAt.empty());
}

// The content shrinks during a throw: the throw plays on as it was planned, and the
// next press holds the position within the new bounds.
TEST_F(SparkScrollerTest, ContentChangeDuringAThrow)
{
    flickUp(1.2);
    harness.advanceFrames(20);
    double end = scroller->throwEffect()->motionPaths().back().keyframes.back().value;
    auto& rows = dynamic_cast<RowsViewport&>(*scroller->viewportElement());
    while (rows.numElements() > 12)
        rows.removeElementAt(rows.numElements() - 1);
    harness.advanceFrames(1);
    EXPECT_EQ(view().contentHeight(), 12 * ROW);
    EXPECT_EQ(scroller->throwEffect()->motionPaths().back().keyframes.back().value, end);
    ASSERT_GT(position(), 7 * ROW);
    finger.press({100, 20});
    EXPECT_EQ(position(), 7 * ROW);
    finger.release(finger.at());
}

struct ContainerCase
{
    std::string name;
    std::function<void(SparkScroller&)> call;
    std::string key;
    bool outOfRange;
};

void PrintTo(const ContainerCase& c, std::ostream* out)
{
    *out << c.name;
}

class ContainerTest : public SparkScrollerTest, public ::testing::WithParamInterface<ContainerCase>
{};

// The scroller holds its viewport only: the other operations fail and change nothing.
TEST_P(ContainerTest, OperationsFailWithTheirKey)
{
    ui::LightElement* viewport = scroller->viewportElement();
    try {
        GetParam().call(*scroller);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_TRUE(GetParam().outOfRange);
        EXPECT_EQ(error.what(), GetParam().key);
    } catch (const std::invalid_argument& error) {
        EXPECT_FALSE(GetParam().outOfRange);
        EXPECT_EQ(error.what(), GetParam().key);
    }
    EXPECT_EQ(scroller->numElements(), 1);
    EXPECT_EQ(scroller->viewportElement(), viewport);
    EXPECT_EQ(scroller->getElementAt(0), viewport);
    EXPECT_EQ(scroller->getElementIndex(viewport), 0);
}

std::unique_ptr<ui::LightElement> element()
{
    return std::make_unique<ui::LightElement>();
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ContainerTest,
    ::testing::Values(
        ContainerCase{"ElementAtOne", [](SparkScroller& s) { s.getElementAt(1); }, "indexOutOfRange", true},
        ContainerCase{"ElementAtMinusOne", [](SparkScroller& s) { s.getElementAt(-1); }, "indexOutOfRange", true},
        ContainerCase{"IndexOfAStranger",
                      [](SparkScroller& s) {
                          auto stranger = element();
                          s.getElementIndex(stranger.get());
                      },
                      "elementNotFoundInScroller", false},
        ContainerCase{"Add", [](SparkScroller& s) { s.addElement(element()); }, "operationNotSupported", false},
        ContainerCase{"AddAt", [](SparkScroller& s) { s.addElementAt(element(), 0); }, "operationNotSupported", false},
        ContainerCase{"Remove", [](SparkScroller& s) { s.removeElement(s.viewportElement()); }, "operationNotSupported",
                      false},
        ContainerCase{"RemoveAt", [](SparkScroller& s) { s.removeElementAt(0); }, "operationNotSupported", false},
        ContainerCase{"RemoveAll", [](SparkScroller& s) { s.removeAllElements(); }, "operationNotSupported", false},
        ContainerCase{"SetIndex", [](SparkScroller& s) { s.setElementIndex(s.viewportElement(), 0); },
                      "operationNotSupported", false},
        ContainerCase{"Swap", [](SparkScroller& s) { s.swapElements(s.viewportElement(), s.viewportElement()); },
                      "operationNotSupported", false},
        ContainerCase{"SwapAt", [](SparkScroller& s) { s.swapElementsAt(0, 0); }, "operationNotSupported", false}),
    [](const auto& info) { return info.param.name; });

// Without a viewport there are no elements, and index 0 is out of range.
TEST_F(SparkScrollerTest, NoViewportNoElements)
{
    std::unique_ptr<ui::LightElement> taken = scroller->setViewport(nullptr);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(scroller->numElements(), 0);
    EXPECT_THROW(scroller->getElementAt(0), std::out_of_range);
    EXPECT_THROW(scroller->getElementIndex(taken.get()), std::invalid_argument);
    // Presses, drags and throws move nothing.
    flickUp(1);
    EXPECT_FALSE(scroller->isMotionPlaying());
}

// The skin gets the scroller's layout; the viewport is its first child and clips.
TEST_F(SparkScrollerTest, SkinHoldsTheViewportUnderTheScrollersLayout)
{
    ASSERT_NE(scroller->layout(), nullptr);
    EXPECT_EQ(scroller->skin()->getChildAt(0), scroller->viewportElement());
    EXPECT_TRUE(view().clipsContent());
    EXPECT_EQ(scroller->horizontalScrollBar(), nullptr);

    make(nullptr, "touch", true);
    ASSERT_NE(scroller->verticalScrollBar(), nullptr);
    EXPECT_EQ(scroller->verticalScrollBar()->viewport(), scroller->viewport());
    scroller->setStyle("liveScrolling", false);
    EXPECT_FALSE(scroller->verticalScrollBar()->getStyle("liveDragging").boolean(true));
    scroller->setStyle("liveScrolling", true);
    EXPECT_TRUE(scroller->horizontalScrollBar()->getStyle("liveDragging").boolean(false));
}

// The wheel steps a row a notch while the vertical bar shows (with the mouse); a
// listener may cancel the step; with the bars hidden (touch) it does nothing.
TEST_F(SparkScrollerTest, WheelStepsWhileTheBarShows)
{
    std::vector<bool> handled;
    harness.stage().addEventListener(ui::MouseEvent::MOUSE_WHEEL, [&](platform::events::Event& e) {
        handled.push_back(platform::events::as<ui::MouseEvent>(e).handled);
    });
    harness.stage().pointer().wheel({100, 100}, -120);
    EXPECT_EQ(position(), 0);

    make(nullptr, "mouse", true);
    harness.stage().pointer().wheel({100, 100}, -240);
    EXPECT_EQ(position(), 2 * ROW);
    harness.stage().pointer().wheel({100, 100}, 120);
    EXPECT_EQ(position(), ROW);
    auto veto =
        scroller->listen(ui::MouseEvent::MOUSE_WHEEL_CHANGING, [](platform::events::Event& e) { e.preventDefault(); });
    harness.stage().pointer().wheel({100, 100}, -120);
    EXPECT_EQ(position(), ROW);
    EXPECT_THAT(handled, ElementsAre(false, true, true, true));
}

// Keys from a focused component inside step the position while the vertical bar
// shows; a key already taken is left alone.
TEST_F(SparkScrollerTest, KeysStepWhileTheBarShows)
{
    make(nullptr, "mouse", true);
    auto& rows = dynamic_cast<RowsViewport&>(*scroller->viewportElement());
    rows.row(0)->setFocusable(true);
    harness.components().focusManager().setFocus(rows.row(0));
    auto press = [&](int key) {
        harness.stage().keys().down({key, Qt::NoModifier, QString(), false});
        harness.stage().keys().up({key, Qt::NoModifier, QString(), false});
    };
    press(Qt::Key_Down);
    EXPECT_EQ(position(), ROW);
    press(Qt::Key_End);
    EXPECT_EQ(position(), view().contentHeight() - view().viewportHeight());
    press(Qt::Key_Home);
    EXPECT_EQ(position(), 0);
    auto taken = rows.row(0)->listen(platform::ui::KeyboardEvent::KEY_DOWN,
                                     [](platform::events::Event& e) { e.preventDefault(); });
    press(Qt::Key_Down);
    EXPECT_EQ(position(), 0);
}

// A wheel inside a page: a vertical drag that starts on the wheel is the wheel's, as
// the innermost watcher crosses its slop first. While the page still fades its bar,
// the wheel cannot start, and the page takes the drag.
class NestedScrollersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.components();
        auto column = std::make_unique<ui::LayoutGroup>();
        auto layout = std::make_unique<ui::VerticalLayout>();
        layout->setGap(0);
        column->setLayout(std::move(layout));
        column->addElement(std::make_unique<testing::ui::Block>(200, 100));
        auto inner = std::make_unique<SparkScroller>();
        inner->setViewport(std::make_unique<RowsViewport>(30, ROW, 200));
        inner->setWidth(200);
        inner->setHeight(5 * ROW);
        wheel = column->addElement(std::move(inner));
        column->addElement(std::make_unique<testing::ui::Block>(200, 1000));
        auto made = std::make_unique<ui::Scroller>();
        made->setViewport(std::move(column));
        made->setLayoutBoundsSize(200, 400);
        page = harness.add(std::move(made));
        harness.advanceFrames(2);
    }
    double pagePosition() const { return page->viewport()->verticalScrollPosition(); }
    double wheelPosition() const { return wheel->viewport()->verticalScrollPosition(); }

    testing::ui::StageHarness harness;
    Finger finger{harness};
    ui::Scroller* page = nullptr;
    SparkScroller* wheel = nullptr;
};

TEST_F(NestedScrollersTest, DragThatStartsOnTheWheelIsTheWheels)
{
    ASSERT_TRUE(page->canScrollVertically());
    ASSERT_TRUE(wheel->canScrollVertically());
    finger.press({100, 200});
    finger.moveBy({0, -10}, 8);
    EXPECT_EQ(wheelPosition(), 60);
    EXPECT_EQ(pagePosition(), 0);
    EXPECT_FALSE(page->touchScrollHelper()->watching());
    finger.release(finger.at(), 200);
}

TEST_F(NestedScrollersTest, PageFadingItsBarKeepsTheWheelFromStarting)
{
    finger.press({100, 50});
    finger.moveBy({0, -10}, 4);
    harness.advanceFrames(1);
    finger.release(finger.at(), 200);
    harness.advanceFrames(2);
    ASSERT_TRUE(page->verticalScrollInProgress());
    double settled = pagePosition();

    finger.press({100, 200 - settled});
    finger.moveBy({0, -10}, 8);
    EXPECT_EQ(wheelPosition(), 0);
    EXPECT_EQ(pagePosition(), settled + 60);
    finger.release(finger.at(), 200);
}

} // namespace
} // namespace tivora::widgets
