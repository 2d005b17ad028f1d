/*
 * Checks how SimpleLayout turns edge, centre and baseline constraints, percent sizes and width
 * limits into a box's rectangle. Each case applies one combination to the same box, runs a layout
 * pass and compares where the box ends up.
 */
#include <QRectF>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "layouts/SimpleLayout.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/Box.h"
#include "support/ui/QtPrint.h"
#include "support/ui/StageHarness.h"

namespace tivora::layouts {
namespace {

// Stands for a percent size or limit that is not given. NaN is unequal even to itself, so it has
// to be detected with std::isnan, not ==.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
using tivora::testing::ui::Box;

using tivora::testing::ui::Constrained;
using tivora::testing::ui::with;

// A 40 x 20 box with its baseline 12 down, standing at (120, 7) in a 200 x 100 group:
// where its constraints and percent sizes put it.
class SimpleLayoutTest : public ::testing::TestWithParam<Constrained>
{};

TEST_P(SimpleLayoutTest, SizesAndPlacesByConstraints)
{
    const Constrained& c = GetParam();
    tivora::testing::ui::StageHarness harness;
    harness.components(platform::ui::StyleSheet());
    auto made = std::make_unique<platform::ui::LayoutGroup>();
    made->setLayout(std::make_unique<SimpleLayout>());
    Box* box = made->addElement(std::make_unique<Box>(40, 20, 12));
    // The place the box keeps on an axis where nothing positions it, hence the 120 and 7 that
    // recur in the expected rectangles.
    box->setPos(120, 7);
    box->setConstraints(c.constraints);
    box->setPercentWidth(c.percentWidth);
    box->setPercentHeight(c.percentHeight);
    box->setMinWidth(c.minWidth);
    box->setMaxWidth(c.maxWidth);
    made->setWidth(200);
    made->setHeight(100);
    harness.add(std::move(made));
    harness.components().layoutManager().validateNow();
    EXPECT_EQ(box->placed(), c.expected) << c.scenario;
}

// Marks a constraint left out of with(), whose arguments run left, right, top, bottom, horizontal
// centre, vertical centre, baseline.
constexpr std::nullopt_t _ = std::nullopt;

// Left 10 and right 20 stretch the width to 200 - 10 - 20 = 170. At x = 120, 100 percent would be
// 200 but is cut to the 80 that remain. With a centre offset of 30, 90 percent would be 180 and
// overrun the group, so the width drops to 200 - 2 * 30 = 140, at x = 30 + 30 = 60. A baseline of
// 50 puts the top at 50 - 12 = 38.
INSTANTIATE_TEST_SUITE_P(
    Constraints, SimpleLayoutTest,
    ::testing::Values(
        Constrained{"none: its place and preferred size", {}, NONE, NONE, NONE, NONE, {120, 7, 40, 20}},
        Constrained{"left and right", with(10, 20, _, _), NONE, NONE, NONE, NONE, {10, 7, 170, 20}},
        Constrained{"right alone", with(_, 10, _, _), NONE, NONE, NONE, NONE, {150, 7, 40, 20}},
        Constrained{"a percent no wider than the room right of its place", {}, 100, NONE, NONE, NONE, {120, 7, 80, 20}},
        Constrained{"a percent within that room", {}, 25, NONE, NONE, NONE, {120, 7, 50, 20}},
        Constrained{
            "a percent of the room the sides leave", with(150, _, _, _), 50, NONE, NONE, NONE, {150, 7, 25, 20}},
        Constrained{"a percent over 100 counts as 100", with(0, _, _, _), 150, NONE, NONE, NONE, {0, 7, 200, 20}},
        Constrained{"a percent held up by the minimum", {}, 25, NONE, 60, NONE, {120, 7, 60, 20}},
        Constrained{"a percent held down by the maximum", with(0, _, _, _), 50, NONE, NONE, 30, {0, 7, 30, 20}},
        Constrained{"a percent beside a centre offset", with(_, _, _, _, 30), 90, NONE, NONE, NONE, {60, 7, 140, 20}},
        Constrained{"centred", with(_, _, _, _, -10, 5), NONE, NONE, NONE, NONE, {70, 45, 40, 20}},
        Constrained{"on a baseline", with(_, _, _, _, _, _, 50), NONE, NONE, NONE, NONE, {120, 38, 40, 20}},
        Constrained{"a vertical centre before the baseline",
                    with(_, _, _, _, _, 0, 50),
                    NONE,
                    NONE,
                    NONE,
                    NONE,
                    {120, 40, 40, 20}},
        Constrained{"top and bottom", with(_, _, 10, 30), NONE, NONE, NONE, NONE, {120, 10, 40, 60}},
        Constrained{"bottom alone", with(_, _, _, 5), NONE, NONE, NONE, NONE, {120, 75, 40, 20}},
        Constrained{"a percent height below the top", with(_, _, 30, _), NONE, 50, NONE, NONE, {120, 30, 40, 35}}));

} // namespace
} // namespace tivora::layouts
