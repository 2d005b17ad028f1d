/*
 * Drives a bulk edit bar and its trash variant with simulated finger taps, at three densities, and
 * checks layout, the move list and the announced events. A test that opens the list first calls
 * layer(), so popup requests reach a manager; place() then puts the bar on the stage and
 * subscribes to its events. Taps go through the harness as touches, and their effects are read
 * back from the bar's popup, list and selectedOption, and from the event names gathered in heard.
 * Options are plain structs wrapped in std::any, which the bar reads through the fieldOf callback.
 */
#include <QPointF>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/raw/IconButton.h"
#include "events/PopupEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/DataGroup.h"
#include "shell/ui/PopupManager.h"
#include "support/ui/Finger.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/IconPickerRenderer.h"
#include "widgets/BulkEditBar.h"
#include "widgets/PopupContainer.h"
#include "widgets/PopupList.h"

namespace tivora::widgets {
namespace {

using events::PopupEvent;

struct Target
{
    std::string id;
    QString label;
};

// Looks a field up by name for the bar, which holds its options as std::any. The two fields come
// back as different types, a QString for "label" and a std::string for "id", so a reader must cast
// to the matching one.
std::any fieldOf(const std::any& option, std::string_view name)
{
    // The pointer form of any_cast gives null for an empty option or one of another type, where
    // the value form would throw.
    const auto* target = std::any_cast<Target>(&option);
    if (!target)
        return {};
    if (name == "label")
        return target->label;
    if (name == "id")
        return target->id;
    return {};
}

// A bar at the bottom of the phone's screen, with the popup layer wired as the phone
// map wires it.
class BulkEditBarTest : public ::testing::TestWithParam<int>
{
protected:
    testing::ui::StageHarness harness{GetParam()};
    std::unique_ptr<shell::ui::PopupManager> manager;
    platform::events::Subscription opens;
    platform::events::Subscription closes;
    // Event names in order of arrival, over all four types place() listens to; tests compare the
    // whole list, so an extra event fails them too.
    std::vector<std::string> heard;
    std::vector<platform::events::Subscription> listening;

    void SetUp() override { testing::ui::RawStyleSet::registerAll(harness); }
    void TearDown() override { manager.reset(); }

    void layer()
    {
        // The manager has to exist before the listeners are added, as both dereference it without
        // a check.
        manager = std::make_unique<shell::ui::PopupManager>(harness.stage());
        opens = harness.application().listen(PopupEvent::OPEN, [this](platform::events::Event& e) {
            manager->open(platform::events::as<PopupEvent>(e));
        });
        closes = harness.application().listen(PopupEvent::CLOSE, [this](platform::events::Event& e) {
            manager->close(platform::events::as<PopupEvent>(e));
        });
    }

    // Takes ownership into the harness and returns a plain pointer for the test. Being a template,
    // it gives a TrashBulkEditBar back under its own type.
    template <typename Bar> Bar* place(std::unique_ptr<Bar> made)
    {
        Bar* bar = harness.add(std::move(made));
        const double height = bar->getPreferredBoundsHeight();
        bar->setLayoutBoundsSize(harness.stage().stageWidth(), height);
        // Puts the bar's bottom edge on the stage's: y is the stage height less the bar's own
        // height.
        bar->setLayoutBoundsPosition(0, harness.stage().stageHeight() - height);
        for (const char* type :
             {BulkEditBar::MOVE, BulkEditBar::TRASH, TrashBulkEditBar::PUT_BACK, TrashBulkEditBar::EMPTY_TRASH}) {
            platform::events::EventDispatcher& events = *bar;
            // The type is captured by value because the loop variable is gone by the time an event
            // arrives.
            listening.push_back(events.listen(type, [this, type](platform::events::Event&) { heard.push_back(type); }));
        }
        return bar;
    }

    void tap(const platform::ui::DisplayObject& object, QPointF local)
    {
        const QPointF at = object.localToGlobal(local);
        testing::ui::Finger finger(harness);
        finger.press(at);
        finger.release(at);
        harness.advanceFrames(1);
    }
    void tapButton(const components::raw::IconButton& button)
    {
        tap(button, QPointF(button.getLayoutBoundsWidth() / 2, button.getLayoutBoundsHeight() / 2));
    }
    // The list must already exist, so tap the left button first. A failed ASSERT_NE leaves this
    // helper alone; the calling test runs on.
    void tapRow(BulkEditBar& bar, int row)
    {
        platform::ui::LightElement* renderer = bar.list()->dataGroup()->rendererAt(row);
        ASSERT_NE(renderer, nullptr);
        tap(*renderer, QPointF(renderer->getLayoutBoundsWidth() / 2, renderer->getLayoutBoundsHeight() / 2));
    }
};

// Both buttons sit the left inset in from their edge and the top inset down; the move
// list is as wide as the style says (300 px at 240 DPI).
TEST_P(BulkEditBarTest, ButtonsAndListWidth)
{
    layer();
    auto* bar = place(std::make_unique<BulkEditBar>());
    const double inset = bar->getStyle("paddingLeft").number(0);
    const double top = bar->getStyle("paddingTop").number(0);
    // The expected sizes grow with density over 160: an inset of 30 becomes 30 * 240 / 160 = 45
    // and 30 * 320 / 160 = 60. The top inset (14, 21, 28) and the list width below (200, 300, 400)
    // follow the same ratio.
    EXPECT_EQ(inset, GetParam() == 240 ? 45 : GetParam() == 320 ? 60 : 30);
    EXPECT_EQ(top, GetParam() == 240 ? 21 : GetParam() == 320 ? 28 : 14);
    ASSERT_NE(bar->leftButton(), nullptr);
    ASSERT_NE(bar->rightButton(), nullptr);
    EXPECT_DOUBLE_EQ(bar->leftButton()->getLayoutBoundsX(), inset);
    EXPECT_DOUBLE_EQ(bar->leftButton()->getLayoutBoundsY(), top);
    EXPECT_DOUBLE_EQ(bar->rightButton()->getLayoutBoundsX() + bar->rightButton()->getLayoutBoundsWidth(),
                     harness.stage().stageWidth() - inset);
    EXPECT_DOUBLE_EQ(bar->rightButton()->getLayoutBoundsY(), top);
    // The options and the callback that reads them are set before the tap, since the tap is what
    // opens the list.
    bar->optionFields = &fieldOf;
    bar->moveOptions = {Target{"next", "Next"}};
    tapButton(*bar->leftButton());
    ASSERT_NE(bar->list(), nullptr);
    EXPECT_DOUBLE_EQ(bar->list()->getLayoutBoundsWidth(), GetParam() == 240 ? 300 : GetParam() == 320 ? 400 : 200);
    EXPECT_TRUE(bar->popup()->isOpen());
}

// Two taps on the move button open and close the list without a "move"; the same
// target picked twice gives two; options changed between openings show at the next.
TEST_P(BulkEditBarTest, MoveTargets)
{
    layer();
    auto* bar = place(std::make_unique<BulkEditBar>());
    bar->optionFields = &fieldOf;
    bar->moveOptions = {Target{"today", "Today"}, Target{"backburner", "Back Burner"}, Target{"trash", "Trash"}};
    tapButton(*bar->leftButton());
    ASSERT_NE(bar->popup(), nullptr);
    EXPECT_TRUE(bar->popup()->isOpen());
    EXPECT_EQ(bar->list()->dataGroup()->numRenderers(), 3);
    EXPECT_NE(dynamic_cast<ui::renderers::SimpleIconPickerRenderer*>(bar->list()->dataGroup()->rendererAt(0)), nullptr);
    tapButton(*bar->leftButton());
    EXPECT_FALSE(bar->popup()->isOpen());
    EXPECT_TRUE(heard.empty());
    // Frames for the closing to run out before the list is opened again.
    harness.advanceFrames(100);

    for (int pick = 0; pick < 2; ++pick) {
        tapButton(*bar->leftButton());
        tapRow(*bar, 1);
        EXPECT_FALSE(bar->popup()->isOpen());
        // The selection is expected to be cleared after each pick, so row 1 can be picked again in
        // the second round and still give a "move".
        EXPECT_EQ(bar->list()->selectedIndex(), PopupList::NO_SELECTION);
        harness.advanceFrames(100);
    }
    // Exactly two entries: neither the taps that opened the list nor the earlier open and close
    // left one.
    EXPECT_EQ(heard, (std::vector<std::string>{"move", "move"}));
    EXPECT_EQ(std::any_cast<Target>(bar->selectedOption).id, "backburner");

    bar->moveOptions = {Target{"next", "Next"}};
    tapButton(*bar->leftButton());
    EXPECT_EQ(bar->list()->dataGroup()->numRenderers(), 1);
    // One tap does two things here: it is a press outside the open list, which closes it, and it
    // is a tap on the right button, which announces "trash".
    tapButton(*bar->rightButton());
    EXPECT_FALSE(bar->popup()->isOpen());
    EXPECT_EQ(heard.back(), "trash");
    // A press outside the list picked nothing: the last pick stays.
    EXPECT_EQ(std::any_cast<Target>(bar->selectedOption).id, "backburner");
}

// An empty option list opens an empty list; without the left button there is no list,
// without the right one no "trash".
TEST_P(BulkEditBarTest, EmptyOptionsAndHiddenButtons)
{
    layer();
    auto made = std::make_unique<BulkEditBar>();
    made->setShowRight(false);
    auto* bar = place(std::move(made));
    EXPECT_EQ(bar->rightButton(), nullptr);
    tapButton(*bar->leftButton());
    EXPECT_TRUE(bar->popup()->isOpen());
    EXPECT_EQ(bar->list()->dataGroup()->numRenderers(), 0);
    bar->setShowLeft(false);
    EXPECT_EQ(bar->leftButton(), nullptr);
    bar->setShowLeft(true);
    // Showing the left button again does not bring it back: once hidden, leftButton() is expected
    // to stay null.
    EXPECT_EQ(bar->leftButton(), nullptr);
}

// An empty label keeps the button's last one.
TEST_P(BulkEditBarTest, EmptyLabelKeepsTheOld)
{
    // No popup layer is set up, because both buttons of this bar are expected to announce their
    // event directly.
    auto* bar = place(std::make_unique<TrashBulkEditBar>());
    bar->setLeftLabel("Put back");
    EXPECT_EQ(bar->leftButton()->label(), "Put back");
    bar->setLeftLabel("");
    EXPECT_EQ(bar->leftButton()->label(), "Put back");
    tapButton(*bar->leftButton());
    tapButton(*bar->rightButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"putBack", "emptyTrash"}));
}

// Each TEST_P above runs once per density, which GetParam() hands to the harness and to the
// expected sizes.
INSTANTIATE_TEST_SUITE_P(Densities, BulkEditBarTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::widgets
