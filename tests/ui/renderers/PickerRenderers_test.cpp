/*
 * Lays out pick-list rows inside a real PopupList on a test stage and checks where their parts
 * stand, with pictures and paddings of fixed size so that positions can be worked out by hand.
 * PickList builds the list from plain Row values: fieldOf answers the list's lookups by field
 * name, pickSheet supplies the styles, and a factory makes the renderer type under test. A test
 * then fetches a laid-out row by its index, selects or touches it, and compares bounds, texts,
 * events or rendered pixels. The layout constants feed both the style sheet and the expected
 * values, so the two change together.
 */
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/IconButton.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/PickerListSkin.h"
#include "skins/ScrollerSkin.h"
#include "support/ui/Finger.h"
#include "support/ui/Pixels.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/DrillDownPickerRenderer.h"
#include "ui/renderers/IconPickerRenderer.h"
#include "ui/renderers/PickerRenderer.h"
#include "ui/renderers/RendererEvent.h"
#include "widgets/PopupList.h"

namespace tivora::ui::renderers {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

// Pictures of one solid colour. Their sizes differ (20, 30, 16 and 18), so the width of a
// displayed icon alone tells which picture a row took.
template <int W, int H, QRgb Color> using Picture = testing::ui::SolidPicture<W, H, Color>;
using Mark = Picture<20, 20, 0xFF2B6CB0>;
using Arrow = Picture<30, 30, 0xFF52606D>;
using Flag = Picture<16, 16, 0xFF2B6CB0>;
using Star = Picture<18, 18, 0xFFD4A017>;

constexpr int WIDTH = 300;
// Larger than the sheet's minHeight of 44, so a row measured at 50 got its height from the list's
// rowHeight and not from the minimum.
constexpr int ROW = 50;
constexpr int PADDING_LEFT = 10;
constexpr int PADDING_RIGHT = 12;
constexpr int GAP = 6;

// One item of the list. An empty id stands for an entry without a target to drill into; icon is
// empty for none, "star" for a picture given as a class, and otherwise the name of a style.
struct Row
{
    std::string id;
    QString label;
    std::string icon;

    bool operator==(const Row&) const = default;
};

// The type inside the returned std::any matters as much as the value: id is a std::string, label a
// QString, and icon either a StyleValue or a std::string. An unknown name, or an empty icon, gives
// an empty std::any.
std::any fieldOf(const Row& row, std::string_view name)
{
    if (name == "id")
        return row.id;
    if (name == "label")
        return row.label;
    if (name == "icon" && !row.icon.empty()) {
        // The two forms an icon can take: "star" becomes a class reference, while another text
        // such as "blueFlag" is handed on as a style name to be looked up in the sheet.
        if (row.icon == "star")
            return StyleValue(ClassReference::of<Star>("Star"));
        return row.icon;
    }
    return {};
}

platform::ui::StyleSheet pickSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontSize", 14}, {"color", StyleValue::rgb(0x1F2933)}};
    sheet.declaration("Scroller") = {{"skinClass", ClassReference::of<skins::ScrollerSkin>("ScrollerSkin")}};
    sheet.declaration(".picker") = {
        {"skinClass", ClassReference::of<skins::PickerListSkin>("PickerListSkin")},
        {"rowHeight", ROW},
    };
    // The sheet has no block for the drill-down or icon rows, whose tests expect these same
    // paddings and gap. "drillDownStyle" holds the name of the ".arrow" block below, so the two
    // must be renamed together.
    sheet.declaration("PickerRenderer") = {{"icon", ClassReference::of<Mark>("Mark")},
                                           {"minHeight", 44},
                                           {"paddingLeft", PADDING_LEFT},
                                           {"paddingRight", PADDING_RIGHT},
                                           {"gap", GAP},
                                           {"drillDownStyle", "arrow"}};
    // Opt-in: only a list built with the row style "separated" gets the line, and the arrow test
    // relies on a plain row having no separator.
    sheet.declaration(".separated") = {{"separatorSize", 1}};
    sheet.declaration(".arrow") = {
        {"icon", ClassReference::of<Arrow>("Arrow")}, {"paddingLeft", 5}, {"paddingRight", 5}};
    sheet.declaration(".blueFlag") = {{"icon", ClassReference::of<Flag>("Flag")}};
    return sheet;
}

// A pick list of the rows `T` over `rows`, laid out on a white stage.
template <typename T> class PickList
{
public:
    // The rows exist with their final size once the constructor returns, so tests can measure them
    // at once. A rowStyle must outlive the list, because the factory keeps the bare pointer;
    // string literals do.
    explicit PickList(std::vector<Row> rows, const char* rowStyle = nullptr)
        : items(std::make_shared<platform::collections::ObservableList<Row>>(std::move(rows)))
    {
        harness.stage().setColor(Qt::white);
        harness.components(pickSheet());
        auto made = std::make_unique<widgets::PopupList>();
        // Runs whenever the list needs a new row. The style name is set before the row is handed
        // over, so the list never sees the row unstyled.
        made->setItemRenderer([rowStyle]() -> std::unique_ptr<platform::ui::LightElement> {
            auto row = std::make_unique<T>();
            if (rowStyle)
                row->setStyleName(rowStyle);
            return row;
        });
        made->setDataProvider(platform::ui::ItemList::of(items, &fieldOf));
        list = harness.add(std::move(made));
        // The width comes first and a frame passes, then the bounds are fixed at 300 by 200, room
        // for four rows of 50, and a second frame lays the list out at that size.
        list->setWidth(WIDTH);
        harness.advanceFrames(1);
        list->setLayoutBoundsSize(WIDTH, ROW * 4);
        harness.advanceFrames(1);
    }

    // The index must belong to a row the list has created and the row must be a T, since the
    // result of the cast is dereferenced without a check.
    T& row(int index) const { return *dynamic_cast<T*>(list->dataGroup()->rendererAt(index)); }

    // Declared first and therefore destroyed last: list points to an element that was handed over
    // to this harness.
    testing::ui::StageHarness harness{160};
    std::shared_ptr<platform::collections::ObservableList<Row>> items;
    widgets::PopupList* list = nullptr;
};

// Selected, a row shows its mark at the left padding, in the middle of the row;
// deselected, the mark goes and the title stays where it was.
TEST(PickerRendererTest, MarkComesAndGoesTitleStays)
{
    PickList<PickerRenderer> pick({{"a", "Alpha", ""}, {"b", "Beta", ""}});
    PickerRenderer& row = pick.row(0);
    EXPECT_DOUBLE_EQ(row.getLayoutBoundsWidth(), WIDTH);
    EXPECT_DOUBLE_EQ(row.getLayoutBoundsHeight(), ROW);
    EXPECT_EQ(row.checkMark(), nullptr);
    ASSERT_NE(row.titleField(), nullptr);
    EXPECT_EQ(row.titleField()->text(), "Alpha");
    // Taken before any selection as the reference for the checks below. It is 20 + 10 + 6 = 36, so
    // an unselected row already keeps the mark's width free.
    const double titleX = row.titleField()->x();
    EXPECT_DOUBLE_EQ(titleX, 20 + PADDING_LEFT + GAP);
    // One pixel above the exact middle: a text 18 high would stand at (50 - 18) / 2 - 1 = 15.
    EXPECT_DOUBLE_EQ(row.titleField()->y(), (ROW - row.titleField()->textHeight()) / 2 - 1);

    row.setSelected(true);
    ASSERT_NE(row.checkMark(), nullptr);
    EXPECT_DOUBLE_EQ(row.checkMark()->x(), PADDING_LEFT);
    // (50 - 20) / 2 = 15; the mark is centred exactly, without the one-pixel lift of the title.
    EXPECT_DOUBLE_EQ(row.checkMark()->y(), (ROW - 20) / 2);
    EXPECT_DOUBLE_EQ(row.titleField()->x(), titleX);
    row.setSelected(false);
    EXPECT_EQ(row.checkMark(), nullptr);
    EXPECT_DOUBLE_EQ(row.titleField()->x(), titleX);
}

// A title wider than the row is cut with "..." and ends inside the row's right padding.
TEST(PickerRendererTest, LongTitlesAreCut)
{
    const QString longTitle = "A project whose name is far too long for one row of the picker";
    PickList<PickerRenderer> pick({{"a", longTitle, ""}});
    const platform::ui::TextField& title = *pick.row(0).titleField();
    EXPECT_TRUE(title.text().endsWith("..."));
    // Taking off the three dots must leave a true beginning of the original title, so the cut may
    // drop only the end.
    EXPECT_TRUE(longTitle.startsWith(title.text().chopped(3)));
    // The text may reach at most 300 - 12 = 288.
    EXPECT_LE(title.x() + title.textWidth(), WIDTH - PADDING_RIGHT);
}

// Only an item with an id shows the arrow: square, at the right edge, in the middle;
// its tap sends "drillDown.RendererEvent" up the list with the row's position and item.
TEST(DrillDownPickerRendererTest, ArrowOnlyWithAnIdAndItsEventBubbles)
{
    PickList<DrillDownPickerRenderer> pick({{"", "No project", ""}, {"p1", "Garden", ""}});
    DrillDownPickerRenderer& none = pick.row(0);
    DrillDownPickerRenderer& project = pick.row(1);
    // The button exists in the row without an id too and is only hidden, so visibility is the
    // thing to test, not a null pointer.
    ASSERT_NE(none.drillDownButton(), nullptr);
    EXPECT_FALSE(none.drillDownButton()->isVisible());
    components::IconButton& arrow = *project.drillDownButton();
    ASSERT_TRUE(arrow.isVisible());
    EXPECT_DOUBLE_EQ(arrow.getLayoutBoundsWidth(), arrow.getLayoutBoundsHeight());
    // The arrow ends at 300, the row's very edge; the right padding of 12 does not apply to it.
    EXPECT_DOUBLE_EQ(arrow.getLayoutBoundsX() + arrow.getLayoutBoundsWidth(), WIDTH);
    EXPECT_DOUBLE_EQ(arrow.getLayoutBoundsY(), (ROW - arrow.getLayoutBoundsHeight()) / 2);
    EXPECT_EQ(none.separator(), nullptr);

    std::vector<int> heard;
    std::vector<std::string> ids;
    // Listens on the list and not on the row, so the event is heard only if it bubbles. The cast
    // throws unless the event carries the item itself as a Row.
    auto caught = pick.list->listen(RendererEvent::DRILL_DOWN, [&](platform::events::Event& e) {
        auto& event = platform::events::as<RendererEvent>(e);
        heard.push_back(event.index);
        ids.push_back(std::any_cast<Row>(event.data).id);
    });
    testing::ui::Finger finger(pick.harness);
    // The finger works in stage coordinates, so the button's own centre is converted first.
    const QPointF centre = arrow.localToGlobal(QPointF(arrow.getLayoutBoundsWidth() / 2, arrow.height() / 2));
    finger.press(centre);
    finger.release(centre);
    // Exactly one entry: a press and release must send the event once, with the position 1 of
    // "Garden".
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(ids, std::vector<std::string>{"p1"});
}

// With "separatorSize" the row draws a line of 10 % black along its bottom.
TEST(DrillDownPickerRendererTest, SeparatorIsTenPercentBlack)
{
    PickList<DrillDownPickerRenderer> pick({{"p1", "Garden", ""}, {"p2", "House", ""}}, "separated");
    ASSERT_NE(pick.row(0).separator(), nullptr);
    QImage picture = platform::ui::renderToImage(pick.harness.stage(), pick.harness.stage().size());
    // Row 0 covers y from 0 to 49, so 49 is its bottom pixel line. Black at 10 % over white leaves
    // 0.9 * 255 = 229.5, about 0xE6; the tolerance of 2 absorbs rounding.
    const testing::ui::Rgb line = testing::ui::colorAt(picture, 100, ROW - 1);
    EXPECT_NEAR(line.r, 0xE6, 2);
    EXPECT_NEAR(line.g, 0xE6, 2);
    // At y = 47, clear of the line, the stage's white must be untouched, which shows that the
    // separator is thin and nothing else tints the row.
    const testing::ui::Rgb above = testing::ui::colorAt(picture, 100, ROW - 3);
    EXPECT_EQ(above.r, 0xFF);
}

// An icon named by a style ("blueFlag") shows that style's picture, one given as a class
// its own; the title follows the icon and keeps to the row.
TEST(IconPickerRendererTest, IconsByStyleNameOrClass)
{
    const QString longTitle = "Someday, when the weather is good enough for the garden";
    // One row for each way an icon can resolve: a style with a picture, a class, and "nothing", a
    // style name the sheet does not declare.
    PickList<IconPickerRenderer> pick({{"1", "Blue", "blueFlag"}, {"2", longTitle, "star"}, {"3", "None", "nothing"}});
    IconPickerRenderer& blue = pick.row(0);
    ASSERT_NE(blue.iconDisplay(), nullptr);
    EXPECT_DOUBLE_EQ(blue.iconDisplay()->width(), 16);
    // 10 + 20 + 6 = 36: the icon leaves room for the check mark although the row is not selected.
    EXPECT_DOUBLE_EQ(blue.iconDisplay()->x(), PADDING_LEFT + 20 + GAP);
    EXPECT_DOUBLE_EQ(blue.iconDisplay()->y(), (ROW - 16) / 2);
    // The icon's 36 plus its width of 16 and another gap of 6 puts the title at 58.
    EXPECT_DOUBLE_EQ(blue.titleField()->x(), PADDING_LEFT + 20 + GAP + 16 + GAP);
    IconPickerRenderer& star = pick.row(1);
    ASSERT_NE(star.iconDisplay(), nullptr);
    EXPECT_DOUBLE_EQ(star.iconDisplay()->width(), 18);
    EXPECT_TRUE(star.titleField()->text().endsWith("..."));
    EXPECT_LE(star.titleField()->x() + star.titleField()->textWidth(), WIDTH - PADDING_RIGHT);
    // A style that names no picture shows none.
    EXPECT_EQ(pick.row(2).iconDisplay(), nullptr);
}

// Without a check mark the icon stands at the left padding.
TEST(IconPickerRendererTest, SimpleRowsHaveNoMark)
{
    PickList<SimpleIconPickerRenderer> pick({{"today", "Today", "blueFlag"}});
    SimpleIconPickerRenderer& row = pick.row(0);
    // Selecting is what would bring up a mark in the other renderers, so the null check below
    // means something only after it.
    row.setSelected(true);
    EXPECT_EQ(row.checkMark(), nullptr);
    ASSERT_NE(row.iconDisplay(), nullptr);
    EXPECT_DOUBLE_EQ(row.iconDisplay()->x(), PADDING_LEFT);
    // 10 + 16 + 6 = 32, against 58 in a row that keeps space for the mark.
    EXPECT_DOUBLE_EQ(row.titleField()->x(), PADDING_LEFT + 16 + GAP);
}

} // namespace
} // namespace tivora::ui::renderers
