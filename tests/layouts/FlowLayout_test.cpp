/*
 * Checks how FlowLayout breaks boxes into rows, aligns them and reports the content size. Each
 * case builds a group with boxes of given sizes, runs one layout pass and compares the resulting
 * rectangles and content size with handworked numbers.
 */
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layouts/FlowLayout.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/Box.h"
#include "support/ui/QtPrint.h"
#include "support/ui/StageHarness.h"

namespace tivora::layouts {
namespace {

using tivora::testing::ui::Box;

// Elements of these sizes flowed into a group 100 wide (the height plays no part):
// where each one stands, and the content size.
struct Flow
{
    const char* scenario;
    std::vector<QSizeF> sizes;
    int paddingLeft;
    int paddingRight;
    std::string horizontalAlign;
    std::string verticalAlign;
    // One rectangle for each entry of sizes, in the order the boxes are added.
    std::vector<QRectF> placed;
    // The width reaches to the rightmost box edge, without the right padding; the height counts a
    // gap of 10 after each row, the last one included.
    QSizeF content;
};

class FlowLayoutTest : public ::testing::TestWithParam<Flow>
{};

TEST_P(FlowLayoutTest, WrapsElementsIntoRows)
{
    const Flow& c = GetParam();
    tivora::testing::ui::StageHarness harness;
    harness.components(platform::ui::StyleSheet());
    auto made = std::make_unique<platform::ui::LayoutGroup>();
    auto flow = std::make_unique<FlowLayout>();
    flow->paddingLeft = c.paddingLeft;
    flow->paddingRight = c.paddingRight;
    // An alignment left empty is not set at all, so those cases test the layout's own default.
    if (!c.horizontalAlign.empty())
        flow->setHorizontalAlign(c.horizontalAlign);
    if (!c.verticalAlign.empty())
        flow->setVerticalAlign(c.verticalAlign);
    // The layout is moved away here, so its paddings and alignments have to be set before this
    // line.
    made->setLayout(std::move(flow));
    std::vector<Box*> boxes;
    for (const QSizeF& size : c.sizes)
        boxes.push_back(made->addElement(std::make_unique<Box>(size.width(), size.height())));
    made->setWidth(100);
    made->setHeight(7);
    platform::ui::LayoutGroup* group = harness.add(std::move(made));
    // Positions and content size are read only after this pass has run.
    harness.components().layoutManager().validateNow();

    std::vector<QRectF> placed;
    for (Box* box : boxes)
        placed.push_back(box->placed());
    EXPECT_EQ(placed, c.placed) << c.scenario;
    EXPECT_EQ(QSizeF(group->contentWidth(), group->contentHeight()), c.content) << c.scenario;
}

// Boxes stand 10 apart. In the first case the third box would end at 50 + 40 + 10 + 40 = 140, past
// 100, so it wraps to y = 20 + 10 = 30. Centred, the row takes 40 + 10 + 45 = 95, and half of the
// 5 left gives x = 2.5. With a left padding of 20, right alignment gives 100 - 20 - 40 = 40, not
// 60.
INSTANTIATE_TEST_SUITE_P(
    Rows, FlowLayoutTest,
    ::testing::Values(
        Flow{"three of 40: two, then one",
             {{40, 20}, {40, 20}, {40, 20}},
             0,
             0,
             "",
             "",
             {{0, 0, 40, 20}, {50, 0, 40, 20}, {0, 30, 40, 20}},
             {90, 60}},
        Flow{"one wider than the row, alone",
             {{40, 20}, {120, 20}, {40, 20}},
             0,
             0,
             "",
             "",
             {{0, 0, 40, 20}, {0, 30, 120, 20}, {0, 60, 40, 20}},
             {120, 90}},
        Flow{"none", {}, 0, 0, "", "", {}, {0, 0}},
        Flow{"at the bottom of the row by default",
             {{40, 10}, {40, 30}},
             0,
             0,
             "",
             "",
             {{0, 20, 40, 10}, {50, 0, 40, 30}},
             {90, 40}},
        Flow{"in the middle", {{40, 10}, {40, 30}}, 0, 0, "", "middle", {{0, 10, 40, 10}, {50, 0, 40, 30}}, {90, 40}},
        Flow{"at the top", {{40, 10}, {40, 30}}, 0, 0, "", "top", {{0, 0, 40, 10}, {50, 0, 40, 30}}, {90, 40}},
        Flow{"paddings narrow the row and start it",
             {{40, 20}, {40, 20}},
             15,
             10,
             "",
             "",
             {{15, 0, 40, 20}, {15, 30, 40, 20}},
             {55, 60}},
        Flow{"centred: the rounded room halved",
             {{40, 20}, {45, 20}},
             0,
             0,
             "center",
             "",
             {{2.5, 0, 40, 20}, {52.5, 0, 45, 20}},
             {97.5, 30}},
        Flow{"right",
             {{40, 20}, {40, 20}, {40, 20}},
             0,
             0,
             "right",
             "",
             {{10, 0, 40, 20}, {60, 0, 40, 20}, {60, 30, 40, 20}},
             {100, 60}},
        Flow{"right, without the left padding", {{40, 20}}, 20, 0, "right", "", {{40, 0, 40, 20}}, {80, 30}}));

} // namespace
} // namespace tivora::layouts
