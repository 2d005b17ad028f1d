#include <QPointF>
#include <QRectF>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/components/Scroller.h"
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
using testing::ui::BarsSkin;
using testing::ui::TestScrollBar;

QRectF boxOf(const ui::LightElement& element)
{
    return {element.getLayoutBoundsX(), element.getLayoutBoundsY(), element.getLayoutBoundsWidth(),
            element.getLayoutBoundsHeight()};
}

// A scroller of the app's style sheet with the test bars in its skin, over a block
// of content; the styles a case sets are its own.
class SparkScrollerLayoutTest : public ::testing::Test
{
protected:
    SparkScroller* make(QSizeF size, QSizeF content, const char* mode = "touch", bool bars = true)
    {
        harness.components();
        if (scroller)
            harness.stage().content().removeChild(scroller);
        auto made = std::make_unique<SparkScroller>();
        if (bars)
            made->setStyle("skinClass", ui::ClassReference::of<BarsSkin>("BarsSkin"));
        made->setStyle("interactionMode", mode);
        made->setViewport(testing::ui::blockViewport(content.width(), content.height()));
        made->setLayoutBoundsSize(size.width(), size.height());
        scroller = harness.add(std::move(made));
        harness.advanceFrames(1);
        return scroller;
    }
    void setPolicies(ui::StyleValue horizontal, ui::StyleValue vertical)
    {
        scroller->setStyle("horizontalScrollPolicy", horizontal);
        scroller->setStyle("verticalScrollPolicy", vertical);
        harness.advanceFrames(1);
    }
    ui::ScrollBar& horizontalBar() const { return *scroller->horizontalScrollBar(); }
    ui::ScrollBar& verticalBar() const { return *scroller->verticalScrollBar(); }
    QRectF viewportBox() const { return boxOf(*scroller->viewportElement()); }

    testing::ui::StageHarness harness;
    SparkScroller* scroller = nullptr;
};

struct PolicyCase
{
    std::string name;
    ui::StyleValue policy;
    double contentHeight;
    bool scrolls;
};

void PrintTo(const PolicyCase& c, std::ostream* out)
{
    *out << c.name;
}

class PolicyTest : public SparkScrollerLayoutTest, public ::testing::WithParamInterface<PolicyCase>
{};

// "auto" scrolls content at least a pixel taller than the 300 pixel viewport; "on"
// scrolls whatever the content; anything else, or no policy, never.
TEST_P(PolicyTest, DecidesTheVerticalAxis)
{
    make({200, 300}, {200, GetParam().contentHeight});
    setPolicies("off", GetParam().policy);
    ASSERT_NE(scroller->layout(), nullptr);
    EXPECT_EQ(scroller->canScrollVertically(), GetParam().scrolls);
    EXPECT_FALSE(scroller->canScrollHorizontally());
}

INSTANTIATE_TEST_SUITE_P(Policies, PolicyTest,
                         ::testing::Values(PolicyCase{"Auto301", "auto", 301, true},
                                           PolicyCase{"Auto300", "auto", 300, false},
                                           PolicyCase{"OnFitting", "on", 100, true},
                                           PolicyCase{"OffTall", "off", 5000, false},
                                           PolicyCase{"NoneTall", ui::StyleValue::null(), 5000, false}),
                         [](const auto& info) { return info.param.name; });

// The day strip's shape scrolls sideways only; a wheel's only up and down.
TEST_F(SparkScrollerLayoutTest, ContentShapesPickTheAxes)
{
    make({300, 100}, {1e9, 100});
    EXPECT_TRUE(scroller->canScrollHorizontally());
    EXPECT_FALSE(scroller->canScrollVertically());
    make({80, 220}, {80, 1320});
    EXPECT_FALSE(scroller->canScrollHorizontally());
    EXPECT_TRUE(scroller->canScrollVertically());
    // No content at all, or content of no size, is none.
    make({80, 220}, {0, 0});
    EXPECT_FALSE(scroller->canScrollHorizontally());
    EXPECT_FALSE(scroller->canScrollVertically());
}

// In touch mode the viewport always has the whole inner area; the bars show over its
// right and bottom edges exactly while a scroll is in progress.
TEST_F(SparkScrollerLayoutTest, TouchBarsOverlayWhileInProgress)
{
    make({200, 300}, {1000, 2000});
    scroller->setMinViewportInset(4);
    harness.advanceFrames(1);
    EXPECT_EQ(viewportBox(), QRectF(4, 4, 192, 292));
    EXPECT_FALSE(horizontalBar().shown());
    EXPECT_FALSE(verticalBar().shown());

    testing::ui::Finger finger(harness);
    finger.press({100, 150});
    finger.moveBy({-4, -6}, 5);
    harness.advanceFrames(1);
    ASSERT_TRUE(scroller->verticalScrollInProgress());
    EXPECT_TRUE(horizontalBar().shown());
    EXPECT_TRUE(verticalBar().shown());
    EXPECT_EQ(viewportBox(), QRectF(4, 4, 192, 292));
    constexpr double T = TestScrollBar::THICKNESS;
    EXPECT_EQ(boxOf(verticalBar()), QRectF(200 - T, 0, T, 300 - T));
    EXPECT_EQ(boxOf(horizontalBar()), QRectF(0, 300 - T, 200 - T, T));

    finger.release(finger.at(), 200);
    harness.advanceFrames(100);
    EXPECT_FALSE(scroller->verticalScrollInProgress());
    EXPECT_FALSE(horizontalBar().shown());
    EXPECT_FALSE(verticalBar().shown());
    // A hidden bar keeps its scales for when it shows again.
    EXPECT_EQ(verticalBar().scaleX(), 0);
    finger.press({100, 150});
    finger.moveBy({0, -10}, 3);
    harness.advanceFrames(1);
    EXPECT_EQ(verticalBar().scaleX(), 1);
    finger.release(finger.at());
}

struct FitCase
{
    std::string name;
    QSizeF size;
    bool horizontalShown;
    bool verticalShown;
    QRectF viewport;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

class FitTest : public SparkScrollerLayoutTest, public ::testing::WithParamInterface<FitCase>
{};

// With the mouse, bars that are "on" take their room when they fit (10 pixels thick,
// at least 50 long): both; only the vertical one when the two do not fit together
// but it fits alone; none when neither fits alone.
TEST_P(FitTest, BarsTakeTheirRoomWhenTheyFit)
{
    make(GetParam().size, {1000, 1000}, "mouse");
    setPolicies("on", "on");
    EXPECT_EQ(horizontalBar().shown(), GetParam().horizontalShown);
    EXPECT_EQ(verticalBar().shown(), GetParam().verticalShown);
    EXPECT_EQ(viewportBox(), GetParam().viewport);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FitTest,
                         ::testing::Values(FitCase{"Both", {100, 100}, true, true, {0, 0, 90, 90}},
                                           FitCase{"VerticalAlone", {55, 55}, false, true, {0, 0, 45, 55}},
                                           FitCase{"Neither", {40, 40}, false, false, {0, 0, 40, 40}}),
                         [](const auto& info) { return info.param.name; });

// Measured with the mouse, a bar that is "on" adds its room to the viewport's
// preferred size; in touch mode the bars add nothing.
TEST_F(SparkScrollerLayoutTest, MeasureCountsBarsOnlyWithTheMouse)
{
    make({300, 300}, {150, 120}, "mouse");
    setPolicies("on", "on");
    scroller->setMinViewportInset(2);
    harness.advanceFrames(2);
    ui::Skin* skin = scroller->skin();
    EXPECT_EQ(skin->measuredWidth(), 2 + TestScrollBar::THICKNESS + 150);
    EXPECT_EQ(skin->measuredHeight(), 2 + TestScrollBar::THICKNESS + 120);
    EXPECT_EQ(skin->measuredMinWidth(), 4);

    scroller->setStyle("interactionMode", "touch");
    harness.advanceFrames(2);
    EXPECT_EQ(skin->measuredWidth(), 154);
    EXPECT_EQ(skin->measuredHeight(), 124);
}

// Three layout passes in a row that each flip a bar under "auto" ask for two
// re-measures, then the count starts again.
TEST_F(SparkScrollerLayoutTest, FlipsAskForTwoRemeasures)
{
    make({200, 300}, {200, 1000}, "mouse");
    auto* view = dynamic_cast<ui::LayoutGroup*>(scroller->viewportElement());
    SparkScrollerLayout* layout = scroller->layout();
    // A pass that flips nothing starts the count again.
    layout->updateDisplayList(200, 300);
    ASSERT_EQ(layout->invalidationCount(), 0);
    std::vector<int> counts;
    for (double height : {100, 1000, 100, 1000}) {
        view->setContentSize(200, height);
        layout->updateDisplayList(200, 300);
        counts.push_back(layout->invalidationCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_TRUE(scroller->skin()->invalidSize());
}

// A skin whose host is not a SparkScroller is neither measured nor laid out.
TEST_F(SparkScrollerLayoutTest, OtherHostsAreLeftAlone)
{
    harness.components();
    auto* other = harness.add(std::make_unique<ui::Scroller>());
    other->setViewport(testing::ui::blockViewport(50, 50));
    harness.advanceFrames(1);
    ui::Skin* skin = other->skin();
    ASSERT_NE(skin, nullptr);
    skin->setLayout(std::make_unique<SparkScrollerLayout>());
    skin->setMeasuredWidth(7);
    skin->setContentSize(3, 3);
    ui::LightElement* viewport = other->viewportElement();
    viewport->setLayoutBoundsSize(30, 30);
    skin->layout().measure();
    skin->layout().updateDisplayList(100, 100);
    EXPECT_EQ(skin->measuredWidth(), 7);
    EXPECT_EQ(viewport->getLayoutBoundsWidth(), 30);
    EXPECT_EQ(skin->contentWidth(), 3);
}

} // namespace
} // namespace tivora::widgets
