#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "support/ui/CalloutScreen.h"
#include "support/ui/StageHarness.h"
#include "widgets/panels/WarningPanel.h"

namespace tivora::widgets {
namespace {

// The panel as the account panel shows it, 300 px wide, in the app's sheet.
class WarningPanelTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness{160, QSize(320, 480)};
    WarningPanel* panel = nullptr;
    int confirmations = 0;
    platform::events::Subscription confirms;

    void SetUp() override
    {
        harness.components();
        auto made = testing::ui::CalloutScreen::accountSwitchWarning();
        made->setPos(10, 20);
        made->setWidth(300);
        made->setHeight(300);
        panel = harness.add(std::move(made));
        confirms = panel->listen(WarningPanel::CHANGE, [this](platform::events::Event&) { ++confirmations; });
        harness.advanceFrames(2);
    }

    static QPointF centreOf(const platform::ui::DisplayObject& object)
    {
        return object.localToGlobal(QPointF(object.width() / 2, object.height() / 2));
    }

    void tap(QPointF at, QPointF releaseAt)
    {
        harness.stage().pointer().press(at);
        harness.stage().pointer().release(releaseAt);
        harness.advanceFrames(1);
    }
};

struct TapStep
{
    const char* what;
    // Which box is pressed: "merge", "fresh", "outside" (press on merge, released off it),
    // "continue".
    const char* target;
    bool mergeSelected;
    int confirmations;
};

struct TapCase
{
    const char* name;
    std::vector<TapStep> steps;
};

class TapTableTest : public WarningPanelTest, public ::testing::WithParamInterface<TapCase>
{};

// The two boxes act as one pair of radio buttons: exactly one is selected, a tap on
// the selected one selects the other; Continue announces each time and changes nothing.
TEST_P(TapTableTest, ChoiceAfterEachTap)
{
    EXPECT_TRUE(panel->mergeOption);
    EXPECT_TRUE(panel->mergeBox()->selected());
    EXPECT_FALSE(panel->freshBox()->selected());
    for (const TapStep& step : GetParam().steps) {
        std::string target = step.target;
        if (target == "merge")
            tap(centreOf(*panel->mergeBox()), centreOf(*panel->mergeBox()));
        else if (target == "fresh")
            tap(centreOf(*panel->freshBox()), centreOf(*panel->freshBox()));
        else if (target == "outside")
            tap(centreOf(*panel->freshBox()), QPointF(300, 470));
        else
            tap(centreOf(*panel->confirmButton()), centreOf(*panel->confirmButton()));
        EXPECT_EQ(panel->mergeOption, step.mergeSelected) << step.what;
        EXPECT_EQ(panel->mergeBox()->selected(), step.mergeSelected) << step.what;
        EXPECT_EQ(panel->freshBox()->selected(), !step.mergeSelected) << step.what;
        EXPECT_EQ(confirmations, step.confirmations) << step.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Taps, TapTableTest,
    ::testing::Values(TapCase{"fresh_panel", {}}, TapCase{"start_fresh", {{"Start fresh", "fresh", false, 0}}},
                      TapCase{"start_fresh_twice",
                              {{"Start fresh", "fresh", false, 0}, {"Start fresh again", "fresh", true, 0}}},
                      TapCase{"merge_while_selected", {{"Merge while selected", "merge", false, 0}}},
                      TapCase{"released_outside", {{"Released outside", "outside", true, 0}}},
                      TapCase{"continue_three_times",
                              {{"Start fresh", "fresh", false, 0},
                               {"Continue", "continue", false, 1},
                               {"Continue", "continue", false, 2},
                               {"Continue", "continue", false, 3}}}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// The texts are read once, when the children are made.
TEST_F(WarningPanelTest, TextsSetAfterAddingDoNotShow)
{
    panel->titleText = "CHANGED";
    panel->labelButton = "Go";
    panel->invalidateDisplayList();
    harness.advanceFrames(2);
    EXPECT_EQ(panel->heading()->textField()->text(), "WARNING");
    EXPECT_EQ(panel->confirmButton()->label(), "Continue");
}

// The choice lives with the panel, off the screen too.
TEST_F(WarningPanelTest, ChoiceSurvivesRemovingAndAdding)
{
    tap(centreOf(*panel->freshBox()), centreOf(*panel->freshBox()));
    ASSERT_FALSE(panel->mergeOption);
    std::unique_ptr<platform::ui::DisplayObject> out = harness.stage().content().removeChild(panel);
    harness.advanceFrames(1);
    harness.stage().content().addChild(std::move(out));
    harness.advanceFrames(2);
    EXPECT_FALSE(panel->mergeOption);
    EXPECT_TRUE(panel->freshBox()->selected());
    EXPECT_FALSE(panel->mergeBox()->selected());
}

// Layout: heading, explanation, two rows with their boxes 10 px from the left edge,
// the button right-aligned, each a gap below the one above; the background reaches
// paddingBottom below the button.
TEST_F(WarningPanelTest, LaysOutFromTheTop)
{
    double left = panel->getStyle("paddingLeft").number();
    double right = panel->getStyle("paddingRight").number();
    double top = panel->getStyle("paddingTop").number();
    double bottom = panel->getStyle("paddingBottom").number();
    double gap = panel->getStyle("gap").number();
    EXPECT_EQ(panel->heading()->pos(), QPointF(left, top));
    EXPECT_DOUBLE_EQ(panel->explanation()->y(), top + panel->heading()->height() + gap);
    EXPECT_DOUBLE_EQ(panel->explanation()->width(), 300 - left - right);
    EXPECT_EQ(panel->mergeBox()->x(), WarningPanel::BOX_LEFT);
    EXPECT_EQ(panel->freshBox()->x(), WarningPanel::BOX_LEFT);
    EXPECT_DOUBLE_EQ(panel->mergeLabel()->x(), WarningPanel::BOX_LEFT + panel->mergeBox()->width());
    EXPECT_DOUBLE_EQ(panel->mergeLabel()->width(), 300 - left - right - panel->mergeBox()->width());
    EXPECT_GT(panel->freshBox()->y(), panel->mergeBox()->y() + panel->mergeBox()->height());
    // Buttons and pictures take whole pixels.
    EXPECT_NEAR(panel->confirmButton()->x() + panel->confirmButton()->width(), 300 - right, 1);
    ASSERT_NE(panel->background(), nullptr);
    EXPECT_NEAR(panel->background()->height(), panel->confirmButton()->y() + panel->confirmButton()->height() + bottom,
                1);
    EXPECT_DOUBLE_EQ(panel->background()->width(), 300);
    // The labels show their HTML with the bold part.
    EXPECT_TRUE(panel->mergeLabel()->textField()->text().startsWith("Merge the data"));
}

} // namespace
} // namespace tivora::widgets
