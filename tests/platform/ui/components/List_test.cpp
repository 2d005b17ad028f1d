/*
 * Checks selection, pressing and scrolling in List, ButtonBar and Scroller, using pointer events
 * sent to the stage and calls made in code. The list fixture records the old and new index of each
 * change event, so an unchanged record shows that a selection was made silently. Rows exist only
 * once a frame has run, so the tests advance one before they look for renderers. Selection is read
 * both from the list and from the rows' own marks, since the two have to agree.
 */
#include <QString>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/collections/ObservableList.h"
#include "platform/ui/components/ButtonBar.h"
#include "platform/ui/components/LabelItemRenderer.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/SelectionChangeEvent.h"
#include "support/ui/QtPrint.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using collections::ObservableList;
using ::testing::ElementsAre;

// A list in the app's style sheet: rows of 44 pixels at 160 DPI.
class ListTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    std::shared_ptr<ObservableList<QString>> items =
        std::make_shared<ObservableList<QString>>(std::vector<QString>{"Inbox", "Today", "Next", "Waiting", "Future"});
    List* list = nullptr;
    // Pairs of old and new index; an old index of -1 means nothing was selected before.
    std::vector<std::pair<int, int>> changes;

    void SetUp() override
    {
        harness.components();
        auto made = std::make_unique<List>();
        made->setDataProvider(ItemList::of(items));
        made->addEventListener(SelectionChangeEvent::CHANGE, [this](events::Event& e) {
            auto& change = events::as<SelectionChangeEvent>(e);
            changes.emplace_back(change.oldIndex, change.newIndex);
        });
        made->setPos(10, 10);
        // Five rows of 44 take 220 pixels, so at this height they all fit without scrolling.
        made->setLayoutBoundsSize(200, 300);
        list = harness.add(std::move(made));
        harness.advanceFrames(1);
    }

    // Null for an index without a label renderer, so callers must ask for existing rows only.
    LabelItemRenderer* row(int index) const
    {
        return dynamic_cast<LabelItemRenderer*>(list->dataGroup()->rendererAt(index));
    }
    void tap(int index)
    {
        // The point is halfway down a 44 pixel row. Mapping it to the scene keeps the tap right
        // wherever the list stands or the row has moved.
        QPointF centre = row(index)->mapToScene(QPointF(50, 22));
        harness.stage().pointer().press(centre);
        harness.stage().pointer().release(centre);
        harness.advanceFrames(1);
    }
    std::vector<bool> marks() const
    {
        // One mark for each row as the row itself shows it, not as the list reports it.
        std::vector<bool> all;
        for (int i = 0; i < list->dataGroup()->numRenderers(); ++i)
            all.push_back(row(i)->selected());
        return all;
    }
};

TEST_F(ListTest, RowsShowTheItemsInTheirOrder)
{
    ASSERT_EQ(list->dataGroup()->numRenderers(), 5);
    EXPECT_EQ(row(3)->label(), "Waiting");
    EXPECT_EQ(row(3)->y(), 3 * 44);
    // The border takes one pixel on either side, 200 - 2 = 198.
    EXPECT_EQ(row(3)->width(), 198);
}

// A tap selects and announces both indexes; a tap on the selected row, and any
// selection made in code, announce nothing.
TEST_F(ListTest, ChangeOnlyOnTaps)
{
    tap(2);
    EXPECT_THAT(changes, ElementsAre(std::pair(-1, 2)));
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_EQ(std::any_cast<QString>(list->selectedItem()), "Next");
    EXPECT_THAT(marks(), ElementsAre(false, false, true, false, false));

    tap(2);
    list->setSelectedIndex(4);
    // Selects by value: "Inbox" is found at index 0, which takes the mark from row 4.
    list->setSelectedItem(QString("Inbox"));
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_THAT(marks(), ElementsAre(true, false, false, false, false));

    tap(1);
    // The old index is 0, so the silent selections above did count, although they were not
    // announced.
    EXPECT_THAT(changes, ElementsAre(std::pair(-1, 2), std::pair(0, 1)));
}

// The selection stays with its item as the list changes, without an announcement.
TEST_F(ListTest, SelectionFollowsItsItem)
{
    list->setSelectedIndex(2);
    // "Next" moves from 2 to 3 because an item was put in before it.
    items->addItemAt("Someday", 0);
    EXPECT_EQ(list->selectedIndex(), 3);
    EXPECT_THAT(marks(), ElementsAre(false, false, false, true, false, false));
    // Removing "Inbox", now at 1, brings "Next" back to 2.
    items->removeItemAt(1);
    EXPECT_EQ(list->selectedIndex(), 2);
    // Replacing the selected item keeps the index selected, now with the new item.
    items->setItemAt("Soon", 2);
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_TRUE(row(2)->selected());
    // Removing the selected item clears the selection; no neighbour takes it over.
    items->removeItemAt(2);
    EXPECT_EQ(list->selectedIndex(), SelectableList::NO_SELECTION);
    EXPECT_THAT(marks(), ElementsAre(false, false, false, false));
    EXPECT_TRUE(changes.empty());
}

TEST_F(ListTest, RequiredSelectionTakesTheFirstItem)
{
    // Takes effect with the next frame, hence the frame before each check.
    list->setRequireSelection(true);
    harness.advanceFrames(1);
    EXPECT_EQ(list->selectedIndex(), 0);
    items->setSource({"One", "Two"});
    harness.advanceFrames(1);
    EXPECT_EQ(list->selectedIndex(), 0);
    EXPECT_TRUE(row(0)->selected());
    EXPECT_TRUE(changes.empty());
}

TEST_F(ListTest, OutOfRangeSelectionClears)
{
    list->setSelectedIndex(1);
    // The last index is 4, so 9 is out of range: it is not clamped to 4, and the earlier selection
    // of 1 is not kept.
    list->setSelectedIndex(9);
    EXPECT_EQ(list->selectedIndex(), SelectableList::NO_SELECTION);
    EXPECT_FALSE(list->selectedItem().has_value());
}

// A row that is pressed shows it until the finger is lifted, wherever.
TEST_F(ListTest, PressedRowShowsItUntilReleased)
{
    QPointF centre = row(1)->mapToScene(QPointF(50, 22));
    harness.stage().pointer().press(centre);
    // No frame runs between the press and this check, so the row has to change its state during
    // the event itself.
    EXPECT_TRUE(row(1)->down());
    // Released outside the row, the press ends without selecting anything.
    harness.stage().pointer().release(QPointF(-5, -5));
    EXPECT_FALSE(row(1)->down());
    EXPECT_TRUE(changes.empty());
}

// The list scrolls its rows: five rows of 44 in a box of 100 scroll up to 122.
TEST_F(ListTest, ScrollerHoldsPositionsWithinTheContent)
{
    // The border takes 2 of the 102 pixels, which leaves 100 for the rows.
    list->setLayoutBoundsSize(200, 102);
    harness.advanceFrames(1);
    Scroller* scroller = list->scroller();
    ASSERT_NE(scroller, nullptr);
    // The list's data group is itself the scroller's viewport, with no wrapper between them.
    EXPECT_EQ(scroller->viewport(), dynamic_cast<IViewport*>(list->dataGroup()));
    // 220 pixels of rows less the 100 visible give 120, so 500 is held to 120 and -30 to 0 below.
    EXPECT_EQ(scroller->maxVerticalScrollPosition(), 5 * 44 - 100);
    scroller->setVerticalScrollPosition(500);
    EXPECT_EQ(scroller->viewport()->verticalScrollPosition(), 120);
    scroller->setVerticalScrollPosition(-30);
    EXPECT_EQ(scroller->viewport()->verticalScrollPosition(), 0);
    EXPECT_TRUE(scroller->viewport()->clipsContent());
}

class ButtonBarTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
};

// A click on a button selects its item and announces the change.
TEST_F(ButtonBarTest, ClickSelectsTheButtonsItem)
{
    harness.components();
    auto made = std::make_unique<ButtonBar>();
    made->setDataProvider(
        ItemList::of(std::make_shared<ObservableList<QString>>(std::vector<QString>{"All", "Open", "Done"})));
    // Selected before the bar is on the stage and before anyone listens, so the click below
    // reports 1 as its old index.
    made->setSelectedIndex(1);
    made->setLayoutBoundsSize(300, 36);
    std::vector<std::pair<int, int>> changes;
    made->addEventListener(SelectionChangeEvent::CHANGE, [&](events::Event& e) {
        auto& change = events::as<SelectionChangeEvent>(e);
        changes.emplace_back(change.oldIndex, change.newIndex);
    });
    ButtonBar* bar = harness.add(std::move(made));
    harness.advanceFrames(1);
    ASSERT_EQ(bar->dataGroup()->numRenderers(), 3);
    // Three buttons share 300 pixels, 100 each, so the third starts at 200 and the click at 250
    // hits its middle.
    EXPECT_EQ(bar->dataGroup()->rendererAt(2)->x(), 200);

    harness.stage().pointer().press(QPointF(250, 18));
    harness.stage().pointer().release(QPointF(250, 18));

    EXPECT_THAT(changes, ElementsAre(std::pair(1, 2)));
    EXPECT_EQ(bar->selectedIndex(), 2);
}

// A scroller takes only a viewport, and puts it inside its inset.
TEST(ScrollerTest, ViewportInsideTheInset)
{
    testing::ui::StageHarness harness;
    harness.components();
    auto* scroller = harness.add(std::make_unique<Scroller>());
    // A plain element is no viewport, so it is handed back to the caller and the scroller stays
    // empty.
    auto refused = scroller->setViewport(std::make_unique<LightElement>());
    EXPECT_NE(refused, nullptr);
    EXPECT_EQ(scroller->viewport(), nullptr);

    scroller->setViewport(std::make_unique<LayoutGroup>());
    scroller->setMinViewportInset(6);
    scroller->setLayoutBoundsSize(100, 80);
    harness.advanceFrames(1);
    LightElement* viewport = scroller->viewportElement();
    EXPECT_EQ(viewport->mapToScene(QPointF()), QPointF(6, 6));
    // The inset is taken off both sides, 100 - 2 * 6 = 88 across and 80 - 2 * 6 = 68 down.
    EXPECT_EQ(viewport->getLayoutBoundsWidth(), 88);
    EXPECT_EQ(viewport->getLayoutBoundsHeight(), 68);
}

} // namespace
} // namespace tivora::platform::ui
