#include <QPointF>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/ToggleButton.h"
#include "components/ToggleGroup.h"
#include "components/ToggleTileGroup.h"
#include "platform/ui/Stage.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using platform::ui::LightElement;

// Toggles of the app's sheet, each as large as asked.
std::vector<std::unique_ptr<LightElement>> toggles(int count, double width = 120, double height = 40)
{
    std::vector<std::unique_ptr<LightElement>> made;
    for (int i = 0; i < count; ++i) {
        auto toggle = std::make_unique<ToggleButton>();
        toggle->setLabel(QString("Choice %1").arg(i));
        toggle->setStyle("drawHitArea", true);
        toggle->setWidth(width + 10 * i);
        toggle->setHeight(height);
        made.push_back(std::move(toggle));
    }
    return made;
}

// A column of four toggles at (10, 10) on a 160 DPI stage, "change" counted.
class ToggleGroupTest : public ::testing::Test
{
protected:
    ToggleGroupTest()
    {
        harness.components();
        auto made = std::make_unique<ToggleGroup>();
        made->setElements(toggles(4));
        group = harness.add(std::move(made));
        harness.advanceFrames(1);
        group->setLayoutBoundsPosition(10, 10);
        group->setLayoutBoundsSize(group->getPreferredBoundsWidth(), group->getPreferredBoundsHeight());
        harness.advanceFrames(1);
        changes = group->listen(ToggleGroup::CHANGE, [this](platform::events::Event& e) {
            if (e.target == group)
                ++changed;
        });
    }

    void tap(int child)
    {
        LightElement* toggle = group->elements()[static_cast<std::size_t>(child)];
        QPointF centre = toggle->localToGlobal(QPointF(20, 20));
        harness.stage().pointer().press(centre);
        harness.stage().pointer().release(centre);
    }
    std::vector<bool> shown() const
    {
        std::vector<bool> selected;
        for (LightElement* child : group->elements())
            selected.push_back(dynamic_cast<ToggleButton&>(*child).selected());
        return selected;
    }

    testing::ui::StageHarness harness{160};
    ToggleGroup* group = nullptr;
    platform::events::Subscription changes;
    int changed = 0;
};

// The choice by taps and by code: each tap moves or clears the choice and sends
// "change"; an index set in code shows its child, or none, and sends nothing.
TEST_F(ToggleGroupTest, StateTable)
{
    struct Step
    {
        const char* name;
        int tap;       // -2: set the index in code instead
        int setInCode; // used when tap is -2
        int index;
        std::vector<bool> shown;
        int changes;
    };
    const std::vector<Step> steps = {
        {"tap with no choice", 1, 0, 1, {false, true, false, false}, 1},
        {"tap on another", 3, 0, 3, {false, false, false, true}, 2},
        {"tap on the chosen one", 3, 0, -1, {false, false, false, false}, 3},
        {"index in code", -2, 2, 2, {false, false, true, false}, 3},
        {"past the last in code", -2, 9, 9, {false, false, false, false}, 3},
        {"tap after code", 0, 0, 0, {true, false, false, false}, 4},
        {"-1 in code", -2, -1, -1, {false, false, false, false}, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.tap == -2)
            group->setSelectedIndex(step.setInCode);
        else
            tap(step.tap);
        EXPECT_EQ(group->selectedIndex(), step.index);
        EXPECT_EQ(shown(), step.shown);
        EXPECT_EQ(changed, step.changes);
        LightElement* expected =
            step.index >= 0 && step.index < 4 ? group->elements()[static_cast<std::size_t>(step.index)] : nullptr;
        EXPECT_EQ(group->selectedChild(), expected);
    }
}

// An index given before the children are made takes effect when they are.
TEST_F(ToggleGroupTest, IndexBeforeTheChildren)
{
    auto made = std::make_unique<ToggleGroup>();
    made->setElements(toggles(3));
    made->setSelectedIndex(2);
    ToggleGroup* early = harness.add(std::move(made));
    EXPECT_EQ(early->selectedIndex(), 2);
    EXPECT_TRUE(dynamic_cast<ToggleButton&>(*early->elements()[2]).selected());
    EXPECT_FALSE(dynamic_cast<ToggleButton&>(*early->elements()[0]).selected());
}

// Tiles fill rows of `columnCount` from the left: a row as wide as its children, as
// high as its first; the second column starts after the first child's width.
TEST(ToggleTileGroupTest, Tiles)
{
    testing::ui::StageHarness harness{160};
    harness.components();
    struct Case
    {
        int children;
        double width;
        double height;
        std::vector<QPointF> places;
    };
    // Children 120, 130, 140, 150 wide and 40 high; no paddings or margins.
    const std::vector<Case> cases = {
        {4, 120 + 130, 80, {{0, 0}, {120, 0}, {0, 40}, {140, 40}}},
        {3, 120 + 130, 80, {{0, 0}, {120, 0}, {0, 40}}},
        {1, 120, 40, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        auto made = std::make_unique<ToggleTileGroup>();
        made->setElements(toggles(c.children));
        ToggleTileGroup* tiles = harness.add(std::move(made));
        harness.advanceFrames(1);
        EXPECT_EQ(tiles->getPreferredBoundsWidth(), c.width);
        EXPECT_EQ(tiles->getPreferredBoundsHeight(), c.height);
        tiles->setLayoutBoundsSize(c.width, c.height);
        harness.advanceFrames(1);
        std::vector<QPointF> places;
        for (LightElement* child : tiles->elements())
            places.emplace_back(child->getLayoutBoundsX(), child->getLayoutBoundsY());
        EXPECT_EQ(places, c.places);
        harness.stage().content().removeChild(tiles);
    }
}

} // namespace
} // namespace tivora::components
