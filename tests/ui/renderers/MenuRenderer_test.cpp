#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TileBitmap.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/Finger.h"
#include "support/ui/Pixels.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"
#include "ui/model/MenuItem.h"
#include "ui/renderers/Counter.h"
#include "ui/renderers/MenuRenderer.h"
#include "ui/renderers/MobileMenuRenderer.h"

namespace tivora::ui::renderers {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;
template <int W, int H, QRgb Color> using Picture = testing::ui::SolidPicture<W, H, Color>;
using Selected = Picture<40, 40, 0xFF2B6CB0>;
using SelectedFirst = Picture<40, 40, 0xFF22497E>;
using Line = Picture<4, 1, 0xFFD5DAE1>;

constexpr int WIDTH = 320;

std::shared_ptr<MenuItem> entry(const char* id, const char* label, std::uint32_t count = 0, std::uint32_t alert = 0,
                                bool icon = true, std::optional<std::string> type = std::nullopt)
{
    auto item = std::make_shared<MenuItem>(
        id, label, icon ? std::optional<ImageClassRef>(ImageClassRef("common/static/icon_menu_inbox")) : std::nullopt,
        std::move(type));
    item->updateConters(count, alert);
    return item;
}

// A sheet of rows without a height: the default one shows.
platform::ui::StyleSheet rowSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontSize", 14}, {"color", StyleValue::rgb(0x1F2933)}};
    sheet.declaration("MenuRenderer") = {
        {"paddingLeft", 10},
        {"paddingRight", 12},
        {"horizontalGap", 8},
        {"separator", ClassReference::of<Line>("Line")},
        {"backgroundSelected", ClassReference::of<Selected>("Selected")},
        {"backgroundSelectedFirst", ClassReference::of<SelectedFirst>("SelectedFirst")},
        {"slices", std::vector<StyleValue>{4, 4, 36, 36}},
        {"firstSlices", std::vector<StyleValue>{6, 6, 34, 34}},
    };
    return sheet;
}

// Rows on a white stage, one under the other, each laid out as a list lays its rows:
// the list's width and the row's own height.
template <typename Row> class Rows
{
public:
    explicit Rows(bool appSheet = true)
    {
        harness.stage().setColor(Qt::white);
        if (appSheet)
            harness.components();
        else
            harness.components(rowSheet());
    }

    Row& add(std::shared_ptr<MenuItem> item, int index = -1)
    {
        auto made = std::make_unique<Row>();
        made->setItemIndex(index < 0 ? static_cast<int>(rows.size()) : index);
        made->setData(std::any(std::move(item)));
        Row& row = *harness.add(std::move(made));
        row.setLayoutBoundsSize(WIDTH, std::nan(""));
        row.setY(bottom);
        bottom += row.getLayoutBoundsHeight();
        rows.push_back(&row);
        return row;
    }
    QImage picture() { return platform::ui::renderToImage(harness.stage(), harness.stage().size()); }

    testing::ui::StageHarness harness{160, QSize(WIDTH, 480)};
    std::vector<Row*> rows;
    double bottom = 0;
};

// The counter is made for the first non-zero count, shown at once, and taken off when
// both counts are back at 0.
TEST(MenuRendererTest, CounterComesWithACountAndGoesWithIt)
{
    Rows<MobileMenuRenderer> menu;
    auto inbox = entry("inbox", "INBOX");
    MobileMenuRenderer& row = menu.add(inbox);
    EXPECT_EQ(row.counter(), nullptr);

    inbox->setCount(1);
    ASSERT_NE(row.counter(), nullptr);
    ASSERT_NE(row.counter()->normalNumber(), nullptr);
    EXPECT_EQ(row.counter()->normalNumber()->text(), "1");
    EXPECT_EQ(row.counter()->displayParent(), &row);
    EXPECT_DOUBLE_EQ(row.counter()->x() + row.counter()->width(), WIDTH - row.getStyle("paddingRight").number(0));

    inbox->updateConters(0, 0);
    EXPECT_EQ(row.counter(), nullptr);
    inbox->setCountAlert(2);
    ASSERT_NE(row.counter(), nullptr);
    EXPECT_EQ(row.counter()->alertNumber()->text(), "2");
}

// The first count is always drawn in "counterNormal"; the second in "counterError" on
// the Notifications row and in "counterAlert" on every other.
TEST(MenuRendererTest, AlertStyleByTheEntrysType)
{
    struct Case
    {
        const char* id;
        std::optional<std::string> type;
        const char* alertStyle;
    };
    const Case cases[] = {
        {"notifications", std::string(MenuItem::NOTIFICATIONS), "counterError"},
        {"today", std::nullopt, "counterAlert"},
        {"projects", std::string("projects"), "counterAlert"},
    };
    Rows<MobileMenuRenderer> menu;
    for (const Case& c : cases) {
        MobileMenuRenderer& row = menu.add(entry(c.id, c.id, 3, 1, true, c.type));
        ASSERT_NE(row.counter(), nullptr) << c.id;
        EXPECT_EQ(row.counter()->styleName(), "counterNormal") << c.id;
        EXPECT_EQ(row.counter()->alertStyleName(), c.alertStyle) << c.id;
    }
}

// Without "minHeight" a row is 55 pixels high; the sheet's value wins where it is set.
TEST(MenuRendererTest, HeightWithoutMinHeightIs55)
{
    Rows<MenuRenderer> bare(false);
    EXPECT_DOUBLE_EQ(bare.add(entry("inbox", "INBOX")).getLayoutBoundsHeight(), 55);
    Rows<MobileMenuRenderer> styled;
    MobileMenuRenderer& row = styled.add(entry("inbox", "INBOX"));
    EXPECT_DOUBLE_EQ(row.getLayoutBoundsHeight(), row.getStyle("minHeight").number(0));
    EXPECT_NE(row.getLayoutBoundsHeight(), 55);
}

// A label too long for the row ends in "..." and stops a gap short of the counter; the
// whole label comes back when it changes to a short one.
TEST(MenuRendererTest, LongLabelIsCutBeforeTheCounter)
{
    Rows<MobileMenuRenderer> menu;
    const std::string longLabel = "A PROJECT WHOSE NAME IS FAR TOO LONG FOR ONE ROW OF THE MENU";
    auto project = entry("p1", longLabel.c_str(), 12, 3);
    MobileMenuRenderer& row = menu.add(project);
    const platform::ui::TextField& text = *row.textDisplay();
    ASSERT_NE(row.counter(), nullptr);
    EXPECT_TRUE(text.text().endsWith("..."));
    EXPECT_TRUE(QString::fromStdString(longLabel).startsWith(text.text().chopped(3)));
    const double gap = row.getStyle("horizontalGap").number(0);
    EXPECT_LE(text.x() + text.textWidth(), row.counter()->x() - gap);
    ASSERT_NE(row.icon(), nullptr);
    EXPECT_DOUBLE_EQ(text.x(), row.getStyle("paddingLeft").number(0) + row.icon()->width() + gap);

    project->setLabel("SHORT");
    EXPECT_EQ(row.textDisplay()->text(), "SHORT");
}

// An entry without an icon starts its label at the left padding.
TEST(MenuRendererTest, EntryWithoutIconStartsAtThePadding)
{
    Rows<MobileMenuRenderer> menu;
    MobileMenuRenderer& row = menu.add(entry("a", "ALPHA", 0, 0, false));
    EXPECT_EQ(row.icon(), nullptr);
    EXPECT_DOUBLE_EQ(row.textDisplay()->x(), row.getStyle("paddingLeft").number(0));
}

// Pressing covers the row with black at 10 %; lifting the finger off the row, or off
// the application, takes the cover away. A selected touch row looks like any other.
TEST(MobileMenuRendererTest, PressCoverUntilTheFingerIsLiftedAnywhere)
{
    struct Case
    {
        const char* name;
        QPointF liftAt;
    };
    for (const Case& c : {Case{"on another row", {100, 80}}, Case{"outside the application", {-10, 20}},
                          Case{"on the row", {100, 20}}}) {
        Rows<MobileMenuRenderer> menu;
        MobileMenuRenderer& row = menu.add(entry("inbox", "INBOX"));
        menu.add(entry("today", "TODAY"));
        const int height = static_cast<int>(row.getLayoutBoundsHeight());
        const testing::ui::Rgb before = testing::ui::colorAt(menu.picture(), WIDTH - 4, height / 2);

        testing::ui::Finger finger(menu.harness);
        finger.press(QPointF(100, height / 2.0));
        EXPECT_TRUE(row.pressed()) << c.name;
        ASSERT_NE(row.cover(), nullptr) << c.name;
        const testing::ui::Rgb pressed = testing::ui::colorAt(menu.picture(), WIDTH - 4, height / 2);
        EXPECT_NEAR(pressed.r, before.r * 0.9, 2) << c.name;
        EXPECT_NEAR(pressed.b, before.b * 0.9, 2) << c.name;

        finger.release(c.liftAt);
        EXPECT_FALSE(row.pressed()) << c.name;
        EXPECT_EQ(row.cover(), nullptr) << c.name;
        EXPECT_EQ(testing::ui::colorAt(menu.picture(), WIDTH - 4, height / 2).r, before.r) << c.name;
    }

    Rows<MobileMenuRenderer> menu;
    MobileMenuRenderer& row = menu.add(entry("inbox", "INBOX", 4));
    const QImage plain = menu.picture();
    row.setSelected(true);
    EXPECT_TRUE(row.selected());
    EXPECT_EQ(row.background(), nullptr);
    EXPECT_EQ(menu.picture(), plain);
}

// A row given another item no longer follows the counts or label of the one before.
TEST(MenuRendererTest, ReboundRowIgnoresItsOldItem)
{
    Rows<MobileMenuRenderer> menu;
    auto inbox = entry("inbox", "INBOX");
    auto today = entry("today", "TODAY");
    MobileMenuRenderer& row = menu.add(inbox);
    row.setData(std::any(today));
    inbox->setLabel("RENAMED");
    inbox->updateConters(7, 2);
    EXPECT_EQ(row.textDisplay()->text(), "TODAY");
    EXPECT_EQ(row.counter(), nullptr);
    today->setCount(5);
    ASSERT_NE(row.counter(), nullptr);
    EXPECT_EQ(row.counter()->normalNumber()->text(), "5");
}

// The plain row shows the selection: the first row of entries with icons on
// "backgroundSelectedFirst" cut by "firstSlices", any other on "backgroundSelected"
// cut by "slices", under everything else and stretched over the row.
TEST(MenuRendererTest, SelectedBackgroundOfTheFirstRowAndTheOthers)
{
    Rows<MenuRenderer> menu(false);
    MenuRenderer& first = menu.add(entry("inbox", "INBOX"));
    MenuRenderer& second = menu.add(entry("today", "TODAY"));
    EXPECT_EQ(first.background(), nullptr);
    first.setSelected(true);
    second.setSelected(true);
    struct Case
    {
        MenuRenderer* row;
        QRgb color;
        std::vector<int> slices;
    };
    for (const Case& c :
         {Case{&first, SelectedFirst::COLOR, {6, 6, 34, 34}}, Case{&second, Selected::COLOR, {4, 4, 36, 36}}}) {
        auto* background = dynamic_cast<core::TileBitmap*>(c.row->background());
        ASSERT_NE(background, nullptr) << c.row->itemIndex();
        EXPECT_EQ(background->slices, std::optional<std::vector<int>>(c.slices));
        EXPECT_EQ(c.row->getChildIndex(background), 0);
        EXPECT_DOUBLE_EQ(background->width(), WIDTH);
        EXPECT_DOUBLE_EQ(background->height(), 55);
        const int y = static_cast<int>(c.row->y() + 27);
        EXPECT_EQ(testing::ui::colorAt(menu.picture(), WIDTH - 6, y).b, qBlue(c.color));
    }
    first.setSelected(false);
    EXPECT_EQ(first.background(), nullptr);

    // Without an icon even the first row takes the plain background.
    Rows<MenuRenderer> bare(false);
    MenuRenderer& plain = bare.add(entry("p1", "Garden", 0, 0, false));
    plain.setSelected(true);
    auto* background = dynamic_cast<core::TileBitmap*>(plain.background());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->slices, std::optional<std::vector<int>>({6, 6, 34, 34})) << "the index alone picks the cut";
    EXPECT_EQ(testing::ui::colorAt(bare.picture(), WIDTH - 6, 27).b, qBlue(Selected::COLOR));
}

// The separator runs the whole width along the bottom of the row.
TEST(MenuRendererTest, SeparatorAlongTheBottom)
{
    Rows<MenuRenderer> menu(false);
    MenuRenderer& row = menu.add(entry("inbox", "INBOX"));
    ASSERT_NE(row.separator(), nullptr);
    EXPECT_DOUBLE_EQ(row.separator()->width(), WIDTH);
    EXPECT_DOUBLE_EQ(row.separator()->y() + row.separator()->height(), 55);
}

} // namespace
} // namespace tivora::ui::renderers
