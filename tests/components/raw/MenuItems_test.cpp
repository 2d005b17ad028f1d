#include <QPointF>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/raw/DrillDownMenuItem.h"
#include "components/raw/EditMenuItem.h"
#include "core/TextUtil.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components::raw {
namespace {

using platform::ui::TextField;

// Rows 320 wide on a 160 DPI stage with the phone's style objects: the edit row has
// paddings 10 left, 12 right and a gap of 10.
class MenuItemTest : public ::testing::Test
{
protected:
    MenuItemTest() { testing::ui::RawStyleSet::registerAll(harness); }

    template <typename T> T* place(std::unique_ptr<T> row, double width, double y = 0)
    {
        T* placed = harness.add(std::move(row));
        placed->setLayoutBoundsPosition(0, y);
        placed->setLayoutBoundsSize(width, placed->getPreferredBoundsHeight());
        return placed;
    }
    // The width of `text` in the value's format.
    static double widthOf(const TextField& like, const QString& text)
    {
        TextField probe;
        probe.setDefaultTextFormat(like.defaultTextFormat());
        probe.setText(text);
        return probe.textWidth();
    }

    testing::ui::StageHarness harness{160};
};

// The value is cut to the room between name and value; a value of several lines
// shows its first line and "...", less three more characters when even that is too
// wide, and "..." alone when the first line is too short for that.
TEST_F(MenuItemTest, ValueCuts)
{
    auto* row = place(std::make_unique<EditMenuItem>(), 320);
    row->setText("Notes");
    const int room = static_cast<int>(320 - row->textField()->textWidth() - 10 - 10 - 12);
    const QString wide = "A very long note that never ends and goes on";

    struct Case
    {
        const char* name;
        QString value;
        QString shown;
    };
    TextField cut;
    cut.setDefaultTextFormat(row->valueField()->defaultTextFormat());
    cut.setText(wide);
    core::TextUtil::adjustTextSize(cut, room);
    const std::vector<Case> cases = {
        {"fits", "Milk", "Milk"},
        {"too wide", wide, cut.text()},
        {"line break", "Buy milk\nand eggs", "Buy milk..."},
        {"short first line", "ab\ncd", "ab..."},
        {"empty first line", "\nlater", "..."},
        {"null", QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        row->setValue(c.value);
        EXPECT_EQ(row->valueField()->text(), c.shown);
        EXPECT_EQ(row->valueField()->x(), 320 - row->valueField()->textWidth() - 12);
        EXPECT_EQ(row->valueField()->y(), row->textField()->y());
    }
}

// A first line that is too wide even without its line break loses three more
// characters; one of three characters or less leaves "..." alone.
TEST_F(MenuItemTest, FourCharacterStep)
{
    auto* row = place(std::make_unique<EditMenuItem>(), 320);
    row->setText("Notes");
    const int room = static_cast<int>(320 - row->textField()->textWidth() - 10 - 10 - 12);
    // A first line just wider than the room once "..." follows it.
    QString line;
    while (widthOf(*row->valueField(), line + "...") <= room)
        line += "m";
    row->setValue(line + "\nsecond");
    EXPECT_EQ(row->valueField()->text(), line.left(line.size() - 3) + "...");

    // A room just wider than "abc": the value fits, its first line with "..." does not.
    const double nameAndPaddings = row->textField()->textWidth() + 10 + 10 + 12;
    auto* narrow = place(std::make_unique<EditMenuItem>(), 0, 100);
    narrow->setText("Notes");
    narrow->setValue("abc\nd");
    narrow->setLayoutBoundsSize(nameAndPaddings + widthOf(*narrow->valueField(), "abc") + 1,
                                narrow->getPreferredBoundsHeight());
    EXPECT_EQ(narrow->valueField()->text(), "...");
}

// A row is as high as one line of its name and its paddings, also without a name.
TEST_F(MenuItemTest, MeasuredOnceFromOneLine)
{
    auto* named = place(std::make_unique<EditMenuItem>(), 320);
    auto* unnamed = place(std::make_unique<EditMenuItem>(), 320, 60);
    const double line = named->textField()->textHeight();
    named->setText("Due date");
    EXPECT_EQ(named->getPreferredBoundsHeight(), line + 10 + 10);
    EXPECT_EQ(unnamed->getPreferredBoundsHeight(), line + 10 + 10);
}

// A disabled row is faded and keeps its clicks from the screen; enabled again, the
// screen hears them.
TEST_F(MenuItemTest, DisabledRowSwallowsClicks)
{
    auto* row = place(std::make_unique<EditMenuItem>(), 320);
    row->setText("Project");
    int opened = 0;
    platform::events::Subscription screen =
        row->listen(platform::ui::MouseEvent::CLICK, [&opened](platform::events::Event&) { ++opened; });
    auto tap = [this, row] {
        QPointF inside = row->localToGlobal(QPointF(100, 10));
        harness.stage().pointer().press(inside);
        harness.stage().pointer().release(inside);
    };

    row->setEnabled(false);
    EXPECT_EQ(row->alpha(), 0.5);
    tap();
    EXPECT_EQ(opened, 0);

    row->setEnabled(true);
    EXPECT_EQ(row->alpha(), 1);
    tap();
    EXPECT_EQ(opened, 1);
}

// The settings row: the name centred in its height, the arrow inside the right
// padding, centred too; taken out of the layout, its column lays out without it.
TEST_F(MenuItemTest, DrillDownRow)
{
    auto* row = place(std::make_unique<DrillDownMenuItem>(), 320);
    row->setText("Account");
    const double height = row->getLayoutBoundsHeight();
    EXPECT_EQ(height, 71);
    EXPECT_EQ(row->textField()->y(), (height - row->textField()->textHeight()) / 2);
    ASSERT_NE(row->drillDown(), nullptr);
    EXPECT_EQ(row->drillDown()->x(), 320 - 20 - row->drillDown()->width());
    EXPECT_EQ(row->drillDown()->y(), (height - row->drillDown()->height()) / 2);

    auto group = std::make_unique<platform::ui::LayoutGroup>();
    auto rows = std::make_unique<platform::ui::VerticalLayout>();
    rows->setGap(0);
    group->setLayout(std::move(rows));
    auto* first = group->addElement(std::make_unique<DrillDownMenuItem>());
    group->addElement(std::make_unique<DrillDownMenuItem>());
    auto* column = harness.add(std::move(group));
    harness.advanceFrames(1);
    ASSERT_EQ(column->height(), 2 * 71);
    first->setIncludeInLayout(false);
    harness.advanceFrames(1);
    EXPECT_EQ(column->height(), 71);
}

} // namespace
} // namespace tivora::components::raw
