#include <QImage>
#include <QRect>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/components/ButtonBar.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/TextInput.h"
#include "support/ui/ComponentScreen.h"
#include "support/ui/Fixtures.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {
namespace {

constexpr Rgb STAGE{0xF5, 0xF7, 0xFA};
constexpr Rgb PAPER{0xFF, 0xFF, 0xFF};

// The framework's controls in the app's style sheet at each phone density, rendered
// through the window's paint path; every picture is written under shots/.
class ComponentScreenTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        harness = std::make_unique<StageHarness>(GetParam());
        parts = ComponentScreen::build(*harness);
        harness->advanceFrames(2);
        image = platform::ui::renderToImage(harness->stage(), harness->stage().size());
        writeShot("ComponentScreen", "components", GetParam(), image);
    }

    static QRect rectOf(const platform::ui::UIComponent& component)
    {
        QPointF corner = component.mapToScene(QPointF());
        return QRect(static_cast<int>(corner.x()), static_cast<int>(corner.y()), static_cast<int>(component.width()),
                     static_cast<int>(component.height()));
    }
    int style(const platform::ui::UIComponent& component, const char* name) const
    {
        return static_cast<int>(component.getStyle(name).number());
    }

    std::unique_ptr<StageHarness> harness;
    ComponentScreen::Parts parts{};
    QImage image;
};

TEST_P(ComponentScreenTest, MatchesItsGolden)
{
    GoldenComparison result = compareWithGolden("ComponentScreen", "components", GetParam(), image);
    EXPECT_TRUE(result.matches) << result.detail;
}

// The prompt's ink lies inside the input's padded box.
TEST_P(ComponentScreenTest, PromptInkInsideThePaddedBox)
{
    const platform::ui::TextInput& input = *parts.promptInput;
    QRect box = rectOf(input);
    // Inside the border: below and above its lines, and clear of its rounded corners.
    int line = style(input, "borderThickness");
    int corner = style(input, "cornerRadius");
    std::optional<QRect> ink = inkBox(image, box.adjusted(corner, line + 1, -corner, -line - 1), PAPER);
    ASSERT_TRUE(ink.has_value());
    QRect padded = box.adjusted(style(input, "paddingLeft"), style(input, "paddingTop"), -style(input, "paddingRight"),
                                -style(input, "paddingBottom"));
    EXPECT_TRUE(padded.contains(*ink)) << "ink " << ink->x() << "," << ink->y() << " " << ink->width() << "x"
                                       << ink->height() << " outside the padded box";
    EXPECT_GT(ink->width(), box.width() / 3);
}

// The focused input glows in the focus colour just outside its line; the other does
// not.
TEST_P(ComponentScreenTest, FocusedInputShowsItsFocusSkin)
{
    QRect focused = rectOf(*parts.focusedInput);
    QRect other = rectOf(*parts.promptInput);
    int reach = style(*parts.focusedInput, "focusThickness") / 2 + 1;
    Rgb glow = colorAt(image, focused.left() - reach, focused.center().y());
    EXPECT_GT(glow.b, glow.r + 20) << describe(glow);
    EXPECT_TRUE(near(colorAt(image, other.left() - reach, other.center().y()), STAGE, 2));
    EXPECT_TRUE(near(colorAt(image, focused.center().x(), focused.bottom() + 4 * reach), STAGE, 2));
}

// The list's box shows four and a half rows: the fifth is cut at the list's bottom
// edge, and nothing of the rows shows below it.
TEST_P(ComponentScreenTest, RowsCutAtTheListsBottomEdge)
{
    const platform::ui::List& list = *parts.list;
    QRect box = rectOf(list);
    int line = style(list, "borderThickness");
    int rowHeight = static_cast<int>(list.dataGroup()->rendererAt(0)->getLayoutBoundsHeight());
    int lastRowTop = box.top() + line + 4 * rowHeight;
    int innerBottom = box.bottom() - line;
    std::optional<QRect> ink = inkBox(
        image, QRect(box.left() + line, lastRowTop + 1, box.width() - 2 * line, innerBottom - lastRowTop), PAPER);
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(ink->bottom(), innerBottom);

    QRect below(box.left(), box.bottom() + 1, box.width(), rectOf(*parts.promptInput).top() - box.bottom() - 1);
    EXPECT_FALSE(inkBox(image, below, STAGE, 2).has_value());
}

// The selected button and the selected row show their selection colours.
TEST_P(ComponentScreenTest, SelectionsShow)
{
    QRect middle = rectOf(*parts.bar);
    Rgb selected = colorAt(image, middle.center().x(), middle.top() + middle.height() / 5);
    EXPECT_TRUE(near(selected, {0x2B, 0x6C, 0xB0}, 2)) << describe(selected);
    const auto* row = parts.list->dataGroup()->rendererAt(1);
    QPointF inRow = row->mapToScene(QPointF(row->width() - 4, 4));
    Rgb selectedRow = colorAt(image, static_cast<int>(inRow.x()), static_cast<int>(inRow.y()));
    EXPECT_TRUE(near(selectedRow, {0xDC, 0xEB, 0xFA}, 2)) << describe(selectedRow);
}

INSTANTIATE_TEST_SUITE_P(Densities, ComponentScreenTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::testing::ui
