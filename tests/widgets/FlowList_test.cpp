/*
 * Checks how a flowing list of toggles keeps its multiple selection in step with writes, taps and
 * changes to its items. The fixture builds the list over four observable tags and records each
 * "change" event; show() then attaches the data and lays the list out, which tests may delay on
 * purpose. A selection can thus be written before or after the rows exist, and is read back both
 * as indices from the list and as the selected state of the toggles. Later edits to the shared
 * tags reach the list through the same observable object.
 */
#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "components/ToggleButton.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/ScrollerSkin.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"
#include "widgets/FlowList.h"
#include "widgets/FlowListSkin.h"
#include "widgets/events/ListEvent.h"

namespace tivora::widgets {
namespace {

using platform::ui::ClassReference;

using Indices = std::optional<std::vector<int>>;

// A small sheet with the two skins the list needs and fixed minimum sizes for the toggles, so the
// tests do not depend on the app's own styles.
platform::ui::StyleSheet flowSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontSize", 14}};
    sheet.declaration("Scroller") = {{"skinClass", ClassReference::of<skins::ScrollerSkin>("ScrollerSkin")}};
    sheet.declaration("FlowList") = {{"skinClass", platform::ui::ClassReference::of<FlowListSkin>("FlowListSkin")}};
    // The minimum height of 30 matters to tap(), which presses 10 px below a toggle's top.
    sheet.declaration("ToggleButton") = {
        {"minWidth", 60}, {"minHeight", 30}, {"drawHitArea", true}, {"paddingLeft", 8}, {"paddingRight", 8}};
    return sheet;
}

class FlowListTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness{160};
    // Shared with the list by show(), so a test that adds or removes a tag here changes what the
    // list displays.
    std::shared_ptr<platform::collections::ObservableList<QString>> tags =
        std::make_shared<platform::collections::ObservableList<QString>>(
            std::vector<QString>{"home", "work", "errands", "calls"});
    FlowList* flow = nullptr;
    // Runs in parallel with changedSelected: entry n of both comes from the same event.
    std::vector<int> changedIndex;
    std::vector<bool> changedSelected;

    void SetUp() override
    {
        harness.components(flowSheet());
        auto made = std::make_unique<FlowList>();
        made->setItemRenderer([] { return std::make_unique<components::ToggleButton>(); });
        flow = harness.add(std::move(made));
        flow->addEventListener(ListEvent::CHANGE, [this](platform::events::Event& e) {
            auto& event = platform::events::as<ListEvent>(e);
            changedIndex.push_back(event.index);
            changedSelected.push_back(event.selected);
            // Checked on every event, against the tags as they are at that moment: the event must
            // carry the item standing at its index.
            EXPECT_EQ(std::any_cast<QString>(event.data), tags->getItemAt(static_cast<std::size_t>(event.index)));
            EXPECT_NE(event.renderer, nullptr);
        });
    }

    // Kept out of SetUp so that a test can write a selection, or shorten the tags, before any row
    // is made.
    void show()
    {
        flow->setDataProvider(platform::ui::ItemList::of(tags));
        flow->setLayoutBoundsSize(300, 200);
        harness.advanceFrames(2);
    }

    // The place must be that of an existing toggle, so call show() first; the cast result is
    // dereferenced unchecked.
    components::ToggleButton& row(int place)
    {
        return *dynamic_cast<components::ToggleButton*>(flow->dataGroup()->rendererAt(place));
    }
    std::vector<bool> marks()
    {
        std::vector<bool> on;
        for (int i = 0; i < flow->dataGroup()->numRenderers(); ++i)
            on.push_back(row(i).selected());
        return on;
    }
    // Runs no frame after the release, so the tests expect the selection and the event as soon as
    // the tap returns.
    void tap(int place)
    {
        components::ToggleButton& toggle = row(place);
        const QPointF centre = toggle.localToGlobal(QPointF(toggle.getLayoutBoundsWidth() / 2, 10));
        testing::ui::Finger finger(harness);
        finger.press(centre);
        finger.release(centre);
    }
};

// Nothing written or tapped reads nothing.
TEST_F(FlowListTest, NothingBeforeAWriteOrATap)
{
    show();
    // No value at all, which is not the same as an empty vector: nothing has been recorded yet.
    EXPECT_EQ(flow->selectedIndices(), std::nullopt);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false}));
}

// [0, 2] written marks rows 0 and 2 and reads back; a tap that turns row 1 on reads
// [0, 1, 2] and announces "change" with index 1, selected.
TEST_F(FlowListTest, WrittenThenTapped)
{
    show();
    flow->setSelectedIndices({0, 2});
    harness.advanceFrames(1);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(flow->selectedIndices(), Indices(std::vector<int>{0, 2}));
    tap(1);
    EXPECT_EQ(flow->selectedIndices(), Indices(std::vector<int>{0, 1, 2}));
    // Holds the tapped index alone, so the write of [0, 2] before it is expected to announce
    // nothing.
    EXPECT_EQ(changedIndex, std::vector<int>{1});
    EXPECT_EQ(changedSelected, std::vector<bool>{true});
    // Row 0 was on, so this tap turns it off: its index leaves the selection and the event carries
    // false.
    tap(0);
    EXPECT_EQ(flow->selectedIndices(), Indices(std::vector<int>{1, 2}));
    EXPECT_EQ(changedSelected, (std::vector<bool>{true, false}));
}

// Written before the list has rows, the selection marks them as they are made;
// positions outside the list are dropped.
TEST_F(FlowListTest, WrittenBeforeTheRowsExist)
{
    flow->setSelectedIndices({3, 9, -1, 1});
    // Without items there is nothing to check the positions against, so the write reads back
    // unchanged, in its own order. With four tags, 9 and -1 fall away and the rest reads in
    // ascending order as [1, 3].
    EXPECT_EQ(flow->selectedIndices(), Indices(std::vector<int>{3, 9, -1, 1}));
    show();
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(flow->selectedIndices(), Indices(std::vector<int>{1, 3}));
}

// A tap with nothing written makes the record: one entry per item.
TEST_F(FlowListTest, FirstTapMakesTheRecord)
{
    show();
    tap(3);
    EXPECT_EQ(flow->selectedIndices(), Indices(std::vector<int>{3}));
}

// The record follows the list: item 0 of [on, off, on] removed leaves [off, on]; an
// item added at 1 gives [off, off, on].
TEST_F(FlowListTest, RecordFollowsAddsAndRemoves)
{
    // Leaves home, work and errands, so that [0, 2] gives the record [on, off, on].
    tags->removeItemAt(3);
    show();
    flow->setSelectedIndices({0, 2});
    harness.advanceFrames(1);
    // Removing home moves errands from 2 to 1; adding garden at 1 moves it back to 2. The mark
    // stays with errands throughout, and the new item starts off.
    tags->removeItemAt(0);
    harness.advanceFrames(1);
    EXPECT_EQ(flow->selectedIndices(), Indices(std::vector<int>{1}));
    tags->addItemAt("garden", 1);
    harness.advanceFrames(1);
    EXPECT_EQ(flow->selectedIndices(), Indices(std::vector<int>{2}));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
}

// The toggles flow in rows 20 px apart, rows 15 px apart.
TEST_F(FlowListTest, TogglesFlowInRows)
{
    show();
    // The gap is measured from the right edge of the first toggle, as toggle widths may differ.
    // Equal y values show that both stand in the same row.
    const double firstRight = row(0).getLayoutBoundsX() + row(0).getLayoutBoundsWidth();
    EXPECT_DOUBLE_EQ(row(1).getLayoutBoundsX() - firstRight, FlowList::HORIZONTAL_GAP);
    EXPECT_DOUBLE_EQ(row(0).getLayoutBoundsY(), row(1).getLayoutBoundsY());
}

} // namespace
} // namespace tivora::widgets
