/*
 * Tests the cell that shows one day with its label and a badge counting its tasks. The style sheet
 * gives each background and badge state a picture of its own colour, so reading one pixel tells
 * which state is drawn. The fixture gives a cell its day, label, selection and size, while the
 * layout test builds its own harness for each alignment. The day is shared between test and cell,
 * so changing its count afterwards exercises the cell's listening.
 */
#include <QImage>
#include <algorithm>
#include <any>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/events/Event.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"
#include "ui/model/FutureDate.h"
#include "ui/renderers/Counter.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"

namespace tivora::ui::views {
namespace {

using platform::ui::Bitmap;
using platform::ui::ClassReference;
using platform::ui::StyleValue;

template <int W, QRgb Color> using Picture = testing::ui::SolidPicture<W, 20, Color>;

// The colours are all different and opaque, which leaves 0 free to mean that no picture is shown.
constexpr QRgb CELL_UP = 0xFF203040;
constexpr QRgb CELL_SELECTED = 0xFF4080C0;
constexpr QRgb NORMAL = 0xFF101010;
constexpr QRgb NORMAL_SELECTED = 0xFF202020;
constexpr QRgb ALERT = 0xFF500000;
constexpr QRgb ALERT_SELECTED = 0xFF600000;
// The paddings and the gap all differ, so a layout that mixes up two of them gives a wrong
// position.
constexpr int PADDING_TOP = 5;
constexpr int PADDING_LEFT = 7;
constexpr int GAP = 3;

// A null align leaves horizontalAlign undeclared, so the cell's behaviour without that style can
// be tested too.
platform::ui::StyleSheet cellSheet(const char* align = nullptr)
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontSize", 14}};
    sheet.declaration("FutureRenderer") = {
        {"paddingTop", PADDING_TOP},
        {"paddingLeft", PADDING_LEFT},
        {"paddingRight", 4},
        {"paddingBottom", 2},
        {"gap", GAP},
        {"minWidth", 80},
        {"minHeight", 10},
        {"backgroundRepeat", "none"},
        {"background", ClassReference::of<Picture<30, CELL_UP>>("Up")},
    };
    if (align)
        sheet.declaration("FutureRenderer").setStyle("horizontalAlign", StyleValue(align));
    sheet.declaration("FutureRenderer:selected") = {
        {"background", ClassReference::of<Picture<30, CELL_SELECTED>>("Selected")}};
    sheet.declaration(".counterNormal") = {
        {"padding", 6},
        {"paddingTop", 2},
        {"background", ClassReference::of<Picture<40, NORMAL>>("N")},
        {"selectedBackground", ClassReference::of<Picture<40, NORMAL_SELECTED>>("NS")},
    };
    sheet.declaration(".counterAlert") = {
        {"background", ClassReference::of<Picture<40, ALERT>>("A")},
        {"selectedBackground", ClassReference::of<Picture<40, ALERT_SELECTED>>("AS")},
    };
    return sheet;
}

// A null pointer or an object that is no bitmap gives 0, because dynamic_cast yields null for
// both.
QRgb colorOf(const platform::ui::DisplayObject* shown)
{
    const auto* picture = dynamic_cast<const Bitmap*>(shown);
    return picture ? picture->bitmapData()->image().pixel(1, 1) : 0;
}

// The date keeps its default value, so the days in these tests differ only by id and count.
std::shared_ptr<FutureDate> dayOf(const std::string& id, int count)
{
    auto day = std::make_shared<FutureDate>(id, platform::date::TimePoint{}, id);
    day->setCount(count);
    return day;
}

class FutureRendererTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness{160};
    // The harness takes the cell over in make(); this pointer only refers to it and is null until
    // make() has run.
    FutureRenderer* cell = nullptr;

    void make(const char* align = nullptr)
    {
        // The styles go in before the cell is built and added, so it never exists on this stage
        // without them.
        harness.components(cellSheet(align));
        cell = harness.add(std::make_unique<FutureRenderer>());
    }

    // As the strip gives a cell its day.
    void show(const std::shared_ptr<FutureDate>& day, bool selected = false)
    {
        // std::any is read back by exact type, so it is given the shared pointer itself, which
        // also makes cell and test share one day.
        cell->setData(std::any(day));
        cell->setLabel(QString::fromStdString(day->label()));
        cell->setSelected(selected);
        cell->setLayoutBoundsSize(100, 60);
    }

    // Gives 0 when there is no counter or no badge, the value the test of a day without tasks
    // expects.
    QRgb badgeColor() const
    {
        renderers::Counter* counter = cell->counter();
        return counter && counter->normalBadge() ? colorOf(counter->normalBadge()) : 0;
    }
};

// The day before today counts its tasks on the alert badge, every other day (today too)
// on the normal one; a day without tasks shows none.
TEST_F(FutureRendererTest, BadgeStyleFollowsTheDay)
{
    struct Case
    {
        std::string id;
        int count;
        QRgb badge;
    };
    make();
    // One cell goes through all the cases, so the badge must change from alert to normal and
    // finally disappear, not just start out right.
    for (const Case& c : {Case{FutureDate::PAST, 3, ALERT}, Case{FutureDate::TODAY, 2, NORMAL},
                          Case{"2026-12-30", 4, NORMAL}, Case{"2026-12-31", 0, 0}}) {
        show(dayOf(c.id, c.count));
        EXPECT_EQ(badgeColor(), c.badge) << c.id;
        if (c.count != 0)
            EXPECT_EQ(cell->counter()->normalNumber()->text(), QString::number(c.count)) << c.id;
        else
            EXPECT_EQ(cell->counter(), nullptr) << c.id;
    }
}

// The day's count changes while it shows: the badge is redrawn, taken off at 0 and put
// back, without the strip giving the cell its day again.
TEST_F(FutureRendererTest, CountChangeRedrawsTheBadge)
{
    make();
    std::shared_ptr<FutureDate> day = dayOf(FutureDate::TODAY, 2);
    show(day);
    // Only the day is touched from here on; show() is not called, so an updated number proves that
    // the cell listens to it.
    day->setCount(5);
    ASSERT_NE(cell->counter(), nullptr);
    EXPECT_EQ(cell->counter()->normalNumber()->text(), QString("5"));
    day->setCount(0);
    EXPECT_EQ(cell->counter(), nullptr);
    day->setCount(1);
    // The counter is fetched anew after each change, since the cell has none while the count is 0.
    ASSERT_NE(cell->counter(), nullptr);
    EXPECT_EQ(cell->counter()->normalNumber()->text(), QString("1"));

    // A day no longer shown is no longer followed.
    show(dayOf(FutureDate::PAST, 0));
    // The new day has no tasks, so a badge appearing now could only come from the old day's count
    // of 9.
    day->setCount(9);
    EXPECT_EQ(cell->counter(), nullptr);
}

TEST_F(FutureRendererTest, SelectionSwitchesBackgroundAndBadgeLook)
{
    make();
    show(dayOf(FutureDate::PAST, 3));
    EXPECT_EQ(colorOf(cell->backgroundShown()), CELL_UP);
    cell->setSelected(true);
    EXPECT_EQ(cell->currentCSSState(), "selected");
    EXPECT_EQ(colorOf(cell->backgroundShown()), CELL_SELECTED);
    EXPECT_EQ(badgeColor(), ALERT_SELECTED);
    // Children are drawn in index order, so the new background must be at index 0 to lie behind
    // the label and badge.
    EXPECT_EQ(cell->getChildIndex(cell->backgroundShown()), 0);
    cell->setSelected(false);
    EXPECT_EQ(colorOf(cell->backgroundShown()), CELL_UP);
    EXPECT_EQ(badgeColor(), ALERT);
    // Only direct children are looked at. After switching to selected and back, a count above 1
    // would mean an old background was left in the cell.
    int backgrounds = 0;
    for (int i = 0; i < cell->numChildren(); ++i)
        backgrounds += dynamic_cast<Bitmap*>(cell->getChildAt(i)) != nullptr ? 1 : 0;
    EXPECT_EQ(backgrounds, 1);
}

TEST_F(FutureRendererTest, EmptyFirstLabelChangesNothing)
{
    make();
    int announced = 0;
    cell->addEventListener(FutureRenderer::LABEL_CHANGED, [&](platform::events::Event&) { ++announced; });
    // An empty text on a fresh cell must not be announced; of the two equal labels after it only
    // the first is, which makes the total 1.
    cell->setLabel("");
    EXPECT_EQ(announced, 0);
    cell->setLabel("TUE 12/29");
    cell->setLabel("TUE 12/29");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(cell->labelDisplay()->text(), QString("TUE 12/29"));
}

// The label under the top padding, at the left padding or centred on whole pixels; the
// badge centred under it, a gap below the label's text.
TEST(FutureRendererLayoutTest, LaysOutLabelAndBadge)
{
    // The cast gives both entries the type const char*, without which the braced list would have
    // no common type.
    for (const char* align : {static_cast<const char*>(nullptr), "center"}) {
        testing::ui::StageHarness harness(160);
        harness.components(cellSheet(align));
        auto* cell = harness.add(std::make_unique<FutureRenderer>());
        std::shared_ptr<FutureDate> day = dayOf(FutureDate::TODAY, 2);
        cell->setData(std::any(day));
        cell->setLabel("TODAY");
        cell->setLayoutBoundsSize(100, 60);
        const platform::ui::TextField& label = *cell->labelDisplay();
        // Adding 0.5 before floor rounds to the nearest pixel: a text 41 wide gives (100 - 41) / 2
        // = 29.5, so x is 30.
        const double expectedX = align ? std::floor((100 - label.textWidth()) / 2 + 0.5) : PADDING_LEFT;
        EXPECT_EQ(label.x(), expectedX) << (align ? align : "unset");
        EXPECT_EQ(label.y(), PADDING_TOP);
        ASSERT_NE(cell->counter(), nullptr);
        renderers::Counter& counter = *cell->counter();
        EXPECT_EQ(counter.x(), std::floor((100 - counter.width()) / 2 + 0.5));
        // With a text 17 high the badge starts at 5 + 17 + 3 = 25. The height is that of the text,
        // not of the label field.
        EXPECT_EQ(counter.y(), std::floor(PADDING_TOP + label.textHeight() + GAP + 0.5));
        // The side paddings take 7 + 4 = 11, so the minimum of 80 holds until the label is wider
        // than 69.
        EXPECT_EQ(cell->getPreferredBoundsWidth(), std::max(80.0, PADDING_LEFT + 4 + label.width()));
        // Only the paddings and the text count here; the badge adds nothing to the preferred
        // height although it stands below the label.
        EXPECT_EQ(cell->getPreferredBoundsHeight(), PADDING_TOP + 2 + label.textHeight());
    }
}

} // namespace
} // namespace tivora::ui::views
