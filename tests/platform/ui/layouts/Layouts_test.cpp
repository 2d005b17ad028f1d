/*
 * Checks how a group's layouts measure, place and scroll its elements. A test picks a layout,
 * fills the group with boxes of known size, then validates it without waiting for a frame and
 * compares rectangles with numbers worked out by hand. Measured sizes are read after a validation
 * with no size given; placements need a size from outside first. The last tests add a scroll
 * position and clipping, and look at steps, scene positions and presses.
 */
#include <QRectF>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Shape.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/layouts/BasicLayout.h"
#include "platform/ui/layouts/ButtonBarLayout.h"
#include "platform/ui/layouts/HorizontalLayout.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "support/ui/Box.h"
#include "support/ui/QtPrint.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

// NaN stands for a percentage or limit that is not set; a table row that passes it leaves the box
// to its own size on that axis.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

using testing::ui::Box;

class LayoutTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    LayoutGroup* group = nullptr;

    // The style sheet is empty and goes in before the group is added, so no declared padding or
    // gap shifts the expected numbers.
    void SetUp() override
    {
        harness.components(StyleSheet());
        group = harness.add(std::make_unique<LayoutGroup>());
    }

    // The group owns the box; the returned pointer is only for setting it up and reading where it
    // landed.
    Box* box(double width, double height, double baseline = 0)
    {
        return group->addElement(std::make_unique<Box>(width, height, baseline));
    }

    // Gives the group its size as an outer layout would, then validates at once. The order
    // matters: validated first, the group would be laid out at its measured size.
    void layOut(double width, double height)
    {
        group->setLayoutBoundsSize(width, height);
        group->validateNow();
    }

    // The group becomes a column, `gap` between its rows.
    VerticalLayout& useColumn(double gap)
    {
        auto column = std::make_unique<VerticalLayout>();
        column->setGap(gap);
        // The reference is taken before the pointer is moved away; the layout itself stays where
        // it is, so the caller can go on setting it up while the group owns it.
        VerticalLayout& made = *column;
        group->setLayout(std::move(column));
        return made;
    }
};

using testing::ui::Constrained;
using testing::ui::with;

class BasicLayoutTest : public LayoutTest, public ::testing::WithParamInterface<Constrained>
{};

// A 40x20 box (baseline 12) that starts at (5, 7) in a 200x100 group.
TEST_P(BasicLayoutTest, SizesAndPlacesByConstraints)
{
    const Constrained& c = GetParam();
    Box* element = box(40, 20, 12);
    // An axis with no constraint keeps this position, which is why 5 and 7 turn up in so many
    // expected rectangles.
    element->setPos(5, 7);
    element->setConstraints(c.constraints);
    element->setPercentWidth(c.percentWidth);
    element->setPercentHeight(c.percentHeight);
    element->setMinWidth(c.minWidth);
    element->setMaxWidth(c.maxWidth);
    layOut(200, 100);
    EXPECT_EQ(element->placed(), c.expected) << c.scenario;
}

// Short for "not set" in the rows below. The arguments of with() run left, right, top, bottom,
// horizontal centre, vertical centre, baseline.
const auto n = std::nullopt;

// The four numbers after the constraints are percent width, percent height, minimum width and
// maximum width. Right 10 gives x = 200 - 10 - 40 = 150; centre offset 10 gives (200 - 40) / 2 +
// 10 = 90; baseline 50 gives y = 50 - 12 = 38. With 20 on both sides, 50 percent is half of 160,
// so 80. A limit is applied after the percentage: 100 becomes 120 or 60.
INSTANTIATE_TEST_SUITE_P(
    Constraints, BasicLayoutTest,
    ::testing::Values(
        Constrained{"none: keeps its place and size", {}, NONE, NONE, NONE, NONE, {5, 7, 40, 20}},
        Constrained{"left", with(10, n, n, n), NONE, NONE, NONE, NONE, {10, 7, 40, 20}},
        Constrained{"right", with(n, 10, n, n), NONE, NONE, NONE, NONE, {150, 7, 40, 20}},
        Constrained{"left and right: the width between", with(10, 10, n, n), NONE, NONE, NONE, NONE, {10, 7, 180, 20}},
        Constrained{"horizontal centre", with(n, n, n, n, 10), NONE, NONE, NONE, NONE, {90, 7, 40, 20}},
        Constrained{"top and bottom", with(n, n, 10, 10), NONE, NONE, NONE, NONE, {5, 10, 40, 80}},
        Constrained{"bottom", with(n, n, n, 5), NONE, NONE, NONE, NONE, {5, 75, 40, 20}},
        Constrained{"vertical centre", with(n, n, n, n, n, -10), NONE, NONE, NONE, NONE, {5, 30, 40, 20}},
        Constrained{"baseline", with(n, n, n, n, n, n, 50), NONE, NONE, NONE, NONE, {5, 38, 40, 20}},
        Constrained{"percent", {}, 50, NONE, NONE, NONE, {5, 7, 100, 20}},
        Constrained{"percent of the room the sides leave", with(20, 20, n, n), 50, NONE, NONE, NONE, {20, 7, 80, 20}},
        Constrained{"percent above 100 takes all", {}, 150, NONE, NONE, NONE, {5, 7, 200, 20}},
        Constrained{"percent held at the minimum", {}, 50, NONE, 120, NONE, {5, 7, 120, 20}},
        Constrained{"percent held at the maximum", {}, 50, NONE, NONE, 60, {5, 7, 60, 20}},
        Constrained{"percent height", {}, NONE, 25, NONE, NONE, {5, 7, 40, 25}}));

// The first box reaches 10 + 40 = 50 across and 25 down. The second needs 30 + 15 = 45 across and
// 60 + 10 = 70 down. The measured size takes the larger of each, 50 by 70.
TEST_F(LayoutTest, BasicLayoutMeasuresExtentsAndSetsTheContentSize)
{
    box(40, 20)->setPos(10, 5);
    Box* right = box(30, 10);
    right->setConstraints(with(n, 15, 60, n));
    group->validateNow();
    EXPECT_EQ(group->measuredWidth(), 50);
    EXPECT_EQ(group->measuredHeight(), 70);
    layOut(200, 100);
    // At width 200 the second box stands at 200 - 15 - 30 = 155 and ends at 185. The content width
    // stops at that edge and leaves out the 15 kept free on the right.
    EXPECT_EQ(group->contentWidth(), 185);
    EXPECT_EQ(group->contentHeight(), 70);
}

// A column of three inside paddings 4 (left 8), gap 6: justified to the inner width,
// the percent height taking what the fixed ones leave.
TEST_F(LayoutTest, VerticalLayoutStacksJustifiesAndShares)
{
    VerticalLayout& column = useColumn(6);
    column.setPaddingLeft(8);
    column.setPaddingRight(4);
    column.setPaddingTop(4);
    column.setPaddingBottom(4);
    column.setHorizontalAlign(HorizontalAlign::Justify);
    Box* top = box(40, 20);
    Box* middle = box(60, 10);
    middle->setPercentHeight(100);
    Box* bottom = box(30, 30);

    group->validateNow();
    // The widest box plus the side paddings: 60 + 8 + 4.
    EXPECT_EQ(group->measuredWidth(), 72);
    // While measuring, the middle box counts with its own height of 10; its percentage matters
    // only once the column has a height to share.
    EXPECT_EQ(group->measuredHeight(), 4 + 20 + 6 + 10 + 6 + 30 + 4);

    layOut(200, 150);
    EXPECT_EQ(top->placed(), QRectF(8, 4, 188, 20));
    // What remains for the 100 percent row is 150 less 8 of padding, 50 of fixed rows and 12 of
    // gaps, so 80. It starts at 4 + 20 + 6 = 30.
    EXPECT_EQ(middle->placed(), QRectF(8, 30, 188, 150 - 8 - 20 - 30 - 12));
    EXPECT_EQ(bottom->placed(), QRectF(8, 150 - 4 - 30, 188, 30));
    EXPECT_EQ(group->contentHeight(), 150);
}

// An alignment, with the x and width it should give the narrow box.
struct Aligned
{
    HorizontalAlign align;
    double x;
    double width;
};

class VerticalAlignTest : public LayoutTest, public ::testing::WithParamInterface<Aligned>
{};

// A 40 wide box and a 120 wide one in a 100 wide column.
TEST_P(VerticalAlignTest, PlacesAcross)
{
    useColumn(6).setHorizontalAlign(GetParam().align);
    Box* narrow = box(40, 10);
    box(120, 10);
    layOut(100, 50);
    EXPECT_EQ(narrow->x(), GetParam().x);
    EXPECT_EQ(narrow->getLayoutBoundsWidth(), GetParam().width);
}

// Center leaves (100 - 40) / 2 = 30 on the left, and Right leaves 60. Justify stretches to the
// column's 100, while ContentJustify stretches to the widest element, here 120, even past the
// column's edge.
INSTANTIATE_TEST_SUITE_P(Across, VerticalAlignTest,
                         ::testing::Values(Aligned{HorizontalAlign::Left, 0, 40},
                                           Aligned{HorizontalAlign::Center, 30, 40},
                                           Aligned{HorizontalAlign::Right, 60, 40},
                                           Aligned{HorizontalAlign::Justify, 0, 100},
                                           Aligned{HorizontalAlign::ContentJustify, 0, 120}));

// The percent box takes what the fixed box and the gap leave, 150 - 30 - 10 = 110. The lower box
// is centred in the height: (40 - 10) / 2 = 15.
TEST_F(LayoutTest, HorizontalLayoutRowWithGapsAndMiddleAlignment)
{
    auto row = std::make_unique<HorizontalLayout>();
    row->setGap(10);
    row->setVerticalAlign(VerticalAlign::Middle);
    group->setLayout(std::move(row));
    Box* first = box(30, 10);
    Box* rest = box(20, 40);
    rest->setPercentWidth(100);
    layOut(150, 40);
    EXPECT_EQ(first->placed(), QRectF(0, 15, 30, 10));
    EXPECT_EQ(rest->placed(), QRectF(40, 0, 110, 40));
}

// Measuring gives each button the widest one's 50 and the bar the tallest one's 30. Laid out, 104
// less two gaps of 2 leaves 100 for three: widths stay whole, the spare pixel goes to the first
// button, and the buttons start at 0, 36 and 71.
TEST_F(LayoutTest, ButtonBarLayoutSharesTheWidthEqually)
{
    auto bar = std::make_unique<ButtonBarLayout>();
    bar->setGap(2);
    group->setLayout(std::move(bar));
    std::vector<Box*> buttons = {box(10, 30), box(50, 20), box(20, 25)};
    group->validateNow();
    EXPECT_EQ(group->measuredWidth(), 3 * 50 + 4);
    EXPECT_EQ(group->measuredHeight(), 30);
    layOut(104, 36);
    EXPECT_EQ(buttons[0]->placed(), QRectF(0, 0, 34, 36));
    EXPECT_EQ(buttons[1]->placed(), QRectF(36, 0, 33, 36));
    EXPECT_EQ(buttons[2]->placed(), QRectF(71, 0, 33, 36));
}

// A scroll position, a unit to move by, and the expected change from that position, not the
// position reached.
struct Step
{
    double position;
    ScrollUnit unit;
    double delta;
};

class ViewportStepTest : public LayoutTest, public ::testing::WithParamInterface<Step>
{};

// Five rows of 40 in a column 100 high: content 200, so positions 0 to 100.
TEST_P(ViewportStepTest, StepsByRowsPagesAndEnds)
{
    useColumn(0);
    for (int i = 0; i < 5; ++i)
        box(50, 40);
    layOut(50, 100);
    group->setVerticalScrollPosition(GetParam().position);
    EXPECT_EQ(group->verticalStep(GetParam().unit), GetParam().delta);
}

// Down and Up go to the nearest row top in their direction: from 30 down to 40 is 10, from 50 up
// to 40 is -10, and from 40 a whole row up is -40. Steps stop at the ends, so a page down from 80
// moves only 20. A sideways unit gives 0 here.
INSTANTIATE_TEST_SUITE_P(Steps, ViewportStepTest,
                         ::testing::Values(Step{0, ScrollUnit::Down, 40}, Step{30, ScrollUnit::Down, 10},
                                           Step{50, ScrollUnit::Up, -10}, Step{40, ScrollUnit::Up, -40},
                                           Step{0, ScrollUnit::Up, 0}, Step{0, ScrollUnit::PageDown, 100},
                                           Step{80, ScrollUnit::PageDown, 20}, Step{60, ScrollUnit::Home, -60},
                                           Step{0, ScrollUnit::End, 100}, Step{100, ScrollUnit::Down, 0},
                                           Step{40, ScrollUnit::Left, 0}));

// With clipping on, the group shows the part at its positions, cut at its edges.
TEST_F(LayoutTest, ClippedGroupShowsFromItsScrollPositions)
{
    useColumn(0);
    group->setPos(10, 20);
    box(50, 40);
    Box* second = box(50, 40);
    layOut(50, 60);
    group->setClipsContent(true);
    group->setVerticalScrollPosition(30);

    EXPECT_EQ(second->mapToScene(QPointF(0, 0)), QPointF(10, 20 + 40 - 30));
    // The clip rectangle is in the group's own coordinates, so it moves down with the scroll
    // position while its size stays that of the group.
    EXPECT_EQ(group->clipRect(), QRectF(0, 30, 50, 60));
    group->setClipsContent(false);
    // With clipping off the content is no longer shifted, although the scroll position was not set
    // back.
    EXPECT_EQ(second->mapToScene(QPointF(0, 0)), QPointF(10, 20 + 40));
}

// What the scroll position takes out of view is not pressed either: a press there
// goes to what shows.
TEST_F(LayoutTest, ScrolledOutRowsAreNotPressed)
{
    // Each row gets a filled shape that covers it, so that there is something to hit; the press is
    // still expected to name the row, not the shape.
    useColumn(0);
    std::vector<LightElement*> rows;
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_unique<Box>(50, 40);
        auto fill = std::make_unique<Shape>();
        fill->graphics().beginFill(0x3366CC);
        fill->graphics().drawRect(0, 0, 50, 40);
        fill->graphics().endFill();
        row->addChild(std::move(fill));
        rows.push_back(group->addElement(std::move(row)));
    }
    layOut(50, 60);
    group->setClipsContent(true);
    group->setVerticalScrollPosition(40);
    // With 40 scrolled away, a press at 10 falls at 50 in the content, in the second row, and one
    // at 50 falls at 90, in the third. At 70 the third row would still reach, but the group ends
    // at 60, so the stage itself is hit.
    EXPECT_EQ(harness.stage().hitTest(QPointF(25, 10)), rows[1]);
    EXPECT_EQ(harness.stage().hitTest(QPointF(25, 50)), rows[2]);
    EXPECT_EQ(harness.stage().hitTest(QPointF(25, 70)), &harness.stage());
}

} // namespace
} // namespace tivora::platform::ui
