/*
 * Checks how a list is laid out in PickerListSkin, with a style sheet built here. The fixture
 * installs that sheet before each test body, because the lists that place() creates look up their
 * skin class, background and paddings in it. place() then puts a list on the stage and advances
 * one frame, after which the tests read positions and sizes from the skin, its scroller and its
 * rows.
 */
#include <QString>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/collections/ObservableList.h"
#include "platform/ui/components/LabelItemRenderer.h"
#include "platform/ui/components/List.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/PickerListSkin.h"
#include "skins/ScrollerSkin.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"

namespace tivora::skins {
namespace {

using platform::ui::ClassReference;
using platform::ui::ItemList;
using platform::ui::List;
using platform::ui::StyleSheet;
using platform::ui::StyleValue;

using Backdrop = testing::ui::SolidPicture<10, 10, 0xFF334455>;

StyleSheet pickerSheet()
{
    StyleSheet sheet;
    sheet.declaration("global") = {{"fontFamily", "_sans"}, {"fontSize", 16}};
    sheet.declaration("List") = {
        {"skinClass", ClassReference::of<PickerListSkin>("PickerListSkin")},
        {"background", ClassReference::of<Backdrop>("Backdrop")},
        {"scrollerPaddingTop", 12},
        {"scrollerPaddingBottom", 30},
    };
    // Null takes a padding away for lists with this style name, so their scroller starts at y 0
    // and keeps the full 300.
    sheet.declaration(".unpadded") = {{"scrollerPaddingTop", StyleValue::null()},
                                      {"scrollerPaddingBottom", StyleValue::null()}};
    sheet.declaration("Scroller") = {{"skinClass", ClassReference::of<ScrollerSkin>("ScrollerSkin")}};
    sheet.declaration("LabelItemRenderer") = {{"minHeight", 40}};
    return sheet;
}

// A picker list of four rows, 200 x 300.
class PickerListSkinTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;

    List* place(const char* styleName = nullptr)
    {
        auto list = std::make_unique<List>();
        if (styleName)
            list->setStyleName(styleName);
        list->setDataProvider(ItemList::of(std::make_shared<platform::collections::ObservableList<QString>>(
            std::vector<QString>{"15 minutes", "30 minutes", "1 hour", "2 hours"})));
        list->setWidth(200);
        list->setHeight(300);
        // The unique_ptr is empty after the move, so later use of the list has to go through the
        // pointer that add() returns.
        List* placed = harness.add(std::move(list));
        harness.advanceFrames(1);
        return placed;
    }

    void SetUp() override { harness.components(pickerSheet()); }

    // Casting to a reference throws std::bad_cast when the list wears another skin, so callers
    // need no null check. The list must already have a skin, since the pointer is dereferenced
    // first.
    static PickerListSkin& skinOf(List& list) { return dynamic_cast<PickerListSkin&>(*list.skin()); }
};

// The background is stretched over the whole list; the scroller stands between its
// paddings, as wide as the list, without an inset.
TEST_F(PickerListSkinTest, BackgroundStretchedScrollerBetweenItsPaddings)
{
    List* list = place();
    PickerListSkin& skin = skinOf(*list);
    platform::ui::DisplayObject* background = skin.getChildAt(0);
    ASSERT_NE(dynamic_cast<Backdrop*>(background), nullptr);
    EXPECT_DOUBLE_EQ(background->width(), 200);
    EXPECT_DOUBLE_EQ(background->height(), 300);
    // The picture is 10 wide, so covering 200 takes a scale of 200 / 10 = 20.
    EXPECT_DOUBLE_EQ(background->scaleX(), 20);

    ASSERT_NE(skin.scroller(), nullptr);
    EXPECT_EQ(list->scroller(), skin.scroller());
    EXPECT_EQ(skin.scroller()->minViewportInset(), 0);
    EXPECT_EQ(skin.scroller()->pos(), QPointF(0, 12));
    EXPECT_EQ(skin.scroller()->width(), 200);
    // The top padding moves the scroller down and both paddings shorten it, which leaves 258.
    EXPECT_EQ(skin.scroller()->height(), 300 - 12 - 30);

    List* unpadded = place("unpadded");
    EXPECT_EQ(skinOf(*unpadded).scroller()->pos(), QPointF(0, 0));
    EXPECT_EQ(skinOf(*unpadded).scroller()->height(), 300);
}

// The rows are the framework's label rows, one under the other without gaps, as wide
// as the list, inside the scroller.
TEST_F(PickerListSkinTest, LabelRowsInAColumn)
{
    List* list = place();
    platform::ui::DataGroup* rows = skinOf(*list).dataGroup();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(list->dataGroup(), rows);
    EXPECT_EQ(skinOf(*list).scroller()->viewportElement(), rows);
    ASSERT_EQ(rows->numRenderers(), 4);
    // Holds the summed height of the rows passed so far, so a row must start exactly where the one
    // before it ended: 0, 40, 80, 120.
    double y = 0;
    for (int i = 0; i < 4; ++i) {
        auto* row = dynamic_cast<platform::ui::LabelItemRenderer*>(rows->rendererAt(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->x(), 0);
        EXPECT_EQ(row->y(), y) << "row " << i;
        EXPECT_EQ(row->width(), 200);
        y += row->height();
    }
    // minHeight is a lower bound, so the sum can be 160 only if no row grew beyond 40.
    EXPECT_EQ(y, 4 * 40);
}

} // namespace
} // namespace tivora::skins
