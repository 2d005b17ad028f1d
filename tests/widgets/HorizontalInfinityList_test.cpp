#include <QPointF>
#include <QString>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date/Clock.h"
#include "support/ui/DayCell.h"
#include "support/ui/DayStripScreen.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"
#include "ui/model/FutureDate.h"
#include "ui/model/FutureDatesList.h"
#include "widgets/HorizontalInfinityList.h"
#include "widgets/IndexedItems.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::widgets {
namespace {

using testing::ui::DayCell;
using testing::ui::Finger;
using testing::ui::StageHarness;
using tivora::ui::FutureDate;
using tivora::ui::FutureDatesList;
using Day = std::shared_ptr<FutureDate>;

std::optional<QString> dayField(const Day& day, std::string_view name)
{
    if (name != "label")
        return std::nullopt;
    return QString::fromStdString(day->label());
}

// Items by number, recording every index read.
struct Numbers
{
    std::shared_ptr<int> getItemAt(std::size_t index)
    {
        read.push_back(index);
        return std::make_shared<int>(static_cast<int>(index));
    }
    std::vector<std::size_t> read;
};

// The Future days on a strip 320 wide at 160 DPI, cells 80 wide from the sheet.
class HorizontalInfinityListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.components();
        const platform::date::TimePoint now = platform::date::now();
        days =
            std::make_shared<FutureDatesList>(std::vector<Day>{FutureDate::makePast(now), FutureDate::makeToday(now)});
        auto made = std::make_unique<HorizontalInfinityList>();
        made->setItemRenderer([this] {
            ++made_;
            return std::make_unique<DayCell>(cellWidth);
        });
        made->setDataProvider(IndexedItems::of(days, dayField));
        made->setWidth(320);
        made->setHeight(48);
        made->addEventListener(ListBase::CHANGE, [this](platform::events::Event&) { ++changes; });
        strip = harness.add(std::move(made));
        harness.advanceFrames(2);
    }

    struct Shown
    {
        std::size_t item;
        double x;
    };
    std::vector<Shown> shown() const
    {
        std::vector<Shown> cells;
        for (platform::ui::LightElement* element : strip->cellsInUse()) {
            auto& cell = dynamic_cast<DayCell&>(*element);
            const Day day = std::any_cast<Day>(cell.data());
            std::size_t index = 0;
            while (days->items()[index] != day)
                ++index;
            cells.push_back({index, cell.x()});
        }
        return cells;
    }
    int bindings() const
    {
        int total = 0;
        for (platform::ui::LightElement* element : strip->cellsInUse())
            total += dynamic_cast<DayCell&>(*element).bindings;
        return total;
    }
    DayCell& cell(std::size_t at) const { return dynamic_cast<DayCell&>(*strip->cellsInUse().at(at)); }
    void tap(DayCell& target)
    {
        const QPointF centre = target.mapToScene(QPointF(20, 20));
        finger.press(centre);
        finger.release(centre);
    }

    StageHarness harness;
    Finger finger{harness};
    std::shared_ptr<FutureDatesList> days;
    HorizontalInfinityList* strip = nullptr;
    double cellWidth = 0;
    int made_ = 0;
    int changes = 0;
};

struct PositionCase
{
    double position;
    std::vector<std::size_t> items;
    std::vector<double> xs;
};

// The cells that cover the width, and where they stand, by position; pulled past the
// start, the background fills the room left of the first cell.
TEST_F(HorizontalInfinityListTest, CellsFollowThePosition)
{
    ASSERT_EQ(strip->rowWidth(), 80);
    const std::vector<PositionCase> cases = {
        {0, {0, 1, 2, 3}, {0, 80, 160, 240}},
        {100, {1, 2, 3, 4, 5}, {-20, 60, 140, 220, 300}},
        {-30, {0, 1, 2, 3}, {30, 110, 190, 270}},
        {230.5, {2, 3, 4, 5, 6}, {-70, 10, 90, 170, 250}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.position));
        strip->setHorizontalScrollPosition(c.position);
        std::vector<std::size_t> items;
        std::vector<double> xs;
        for (const Shown& s : shown()) {
            items.push_back(s.item);
            xs.push_back(s.x);
        }
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(xs, c.xs);
    }
    strip->setHorizontalScrollPosition(-30);
    ASSERT_NE(strip->background(), nullptr);
    EXPECT_EQ(strip->background()->width(), 30);
    EXPECT_EQ(strip->background()->height(), 48);
}

// Less than a cell binds nothing; crossing a cell's edge binds every visible cell to
// the next item; and no cell is made after the widest view.
TEST_F(HorizontalInfinityListTest, CellsAreReusedAndBoundOnlyWhenTheirItemChanges)
{
    strip->setHorizontalScrollPosition(100);
    const std::size_t madeAtWidest = strip->cellsMade();
    EXPECT_EQ(madeAtWidest, 5u);
    int before = bindings();
    strip->setHorizontalScrollPosition(150);
    EXPECT_EQ(bindings(), before);
    before = bindings();
    strip->setHorizontalScrollPosition(170);
    EXPECT_EQ(bindings(), before + static_cast<int>(strip->cellsInUse().size()));
    EXPECT_EQ(shown().front().item, 2u);
    for (double position : {0.0, 400.0, 37.0, 1000.0, 0.0})
        strip->setHorizontalScrollPosition(position);
    EXPECT_EQ(strip->cellsMade(), madeAtWidest);
    EXPECT_EQ(made_, static_cast<int>(madeAtWidest));
}

// The days list holds 12 days; the strip reads the 13th and later ones, and the list
// makes them.
TEST_F(HorizontalInfinityListTest, ReadingPastTheEndGrowsTheDays)
{
    ASSERT_EQ(days->length(), 12u);
    strip->setHorizontalScrollPosition(12 * 80 - 160);
    EXPECT_GT(days->length(), 12u);
    EXPECT_EQ(shown().back().item, 13u);
    EXPECT_EQ(days->items()[12]->date(), days->items()[11]->date() + std::chrono::hours(24));
}

// Items are read from the first visible one upward and no further than the cells reach.
TEST_F(HorizontalInfinityListTest, ItemsAreReadOnlyAsFarAsTheCellsReach)
{
    auto numbers = std::make_shared<Numbers>();
    strip->setDataProvider(IndexedItems::of(numbers));
    strip->setHorizontalScrollPosition(1000);
    numbers->read.clear();
    strip->setHorizontalScrollPosition(1010);
    EXPECT_EQ(numbers->read, (std::vector<std::size_t>{12, 13, 14, 15, 16}));
}

// A tap on a new day marks it and announces twice; on the chosen day once.
TEST_F(HorizontalInfinityListTest, TapsSelectAndAnnounce)
{
    tap(cell(1));
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(cell(1).selected());
    EXPECT_EQ(std::any_cast<Day>(strip->selectedItem()), days->items()[1]);
    tap(cell(1));
    EXPECT_EQ(changes, 3);
    tap(cell(2));
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(cell(2).selected());
    EXPECT_FALSE(cell(1).selected());
}

// Writing the chosen day from outside marks its visible cell at once, unmarks the
// one before, and announces once.
TEST_F(HorizontalInfinityListTest, ChoosingFromOutsideMarksTheVisibleCell)
{
    tap(cell(2));
    changes = 0;
    strip->setSelectedItem(std::any(days->items()[0]));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(cell(0).selected());
    EXPECT_FALSE(cell(2).selected());
    strip->setSelectedItem(std::any(days->items()[9]));
    for (std::size_t i = 0; i < strip->cellsInUse().size(); ++i)
        EXPECT_FALSE(cell(i).selected()) << i;
    strip->setHorizontalScrollPosition(9 * 80);
    EXPECT_TRUE(cell(0).selected());
}

// Without a cell width of the strip's, each cell takes its own; cells of no width
// count as a pixel, so the pass ends.
TEST_F(HorizontalInfinityListTest, CellsOfTheirOwnWidth)
{
    cellWidth = 50;
    auto numbers = std::make_shared<Numbers>();
    auto fresh = std::make_unique<HorizontalInfinityList>();
    fresh->setItemRenderer([this] { return std::make_unique<DayCell>(cellWidth); });
    fresh->setDataProvider(IndexedItems::of(numbers));
    fresh->setWidth(320);
    fresh->setHeight(48);
    HorizontalInfinityList* own = harness.add(std::move(fresh));
    harness.advanceFrames(2);
    own->setRowWidth(0);
    own->setHorizontalScrollPosition(0);
    std::vector<double> xs;
    for (platform::ui::LightElement* element : own->cellsInUse())
        xs.push_back(element->x());
    EXPECT_EQ(xs, (std::vector<double>{0, 50, 100, 150, 200, 250, 300}));

    cellWidth = 0;
    auto none = std::make_unique<HorizontalInfinityList>();
    none->setItemRenderer([this] { return std::make_unique<DayCell>(cellWidth); });
    none->setDataProvider(IndexedItems::of(numbers));
    none->setWidth(32);
    none->setHeight(48);
    HorizontalInfinityList* empty = harness.add(std::move(none));
    harness.advanceFrames(2);
    empty->setRowWidth(0);
    empty->setHorizontalScrollPosition(0);
    EXPECT_EQ(empty->cellsInUse().size(), 32u);
}

// Outside touch mode the arrows glide by the whole cells between the two 40 px insets;
// the left one is off at the start and again once back there. In touch mode there are
// none.
TEST_F(HorizontalInfinityListTest, ArrowsOutsideTouchMode)
{
    EXPECT_EQ(strip->leftArrow(), nullptr);
    auto made = std::make_unique<HorizontalInfinityList>();
    made->setStyle("interactionMode", "mouse");
    made->setItemRenderer([] { return std::make_unique<DayCell>(); });
    made->setDataProvider(IndexedItems::of(days, dayField));
    made->setWidth(330);
    made->setHeight(56);
    HorizontalInfinityList* arrows = harness.add(std::move(made));
    harness.advanceFrames(2);
    ASSERT_NE(arrows->leftArrow(), nullptr);
    ASSERT_NE(arrows->rightArrow(), nullptr);
    EXPECT_FALSE(arrows->leftArrow()->enabled());
    EXPECT_EQ(arrows->rightArrow()->x(), 330 - 44);
    EXPECT_EQ(arrows->cellsInUse().front()->x(), 40);
    EXPECT_EQ(arrows->arrowStep(), 240);

    arrows->stepRight();
    harness.advanceFrames(60);
    EXPECT_EQ(arrows->horizontalScrollPosition(), 240);
    EXPECT_TRUE(arrows->leftArrow()->enabled());
    arrows->stepLeft();
    harness.advanceFrames(60);
    EXPECT_EQ(arrows->horizontalScrollPosition(), 0);
    EXPECT_FALSE(arrows->leftArrow()->enabled());

    arrows->setRowWidth(0);
    EXPECT_EQ(arrows->arrowStep(), 330 - 80);
}

// In its touch scroller: a drag of 200 px to the left moves the days with the finger,
// and a tap then chooses the day under it.
TEST(DayStrip, DragThenTapChoosesTheDayUnderTheFinger)
{
    StageHarness harness;
    testing::ui::DayStripScreen::Parts parts = testing::ui::DayStripScreen::build(harness);
    int changes = 0;
    parts.strip->addEventListener(ListBase::CHANGE, [&changes](platform::events::Event&) { ++changes; });
    Finger finger(harness);
    const QPointF start = parts.strip->mapToScene(QPointF(260, 24));
    finger.press(start);
    finger.moveBy({-200.0 / 15, 0}, 15, 20);
    harness.advanceFrames(1);
    EXPECT_GT(parts.strip->horizontalScrollPosition(), 150);
    finger.release(finger.at(), 400);
    harness.advanceFrames(120);
    const double position = parts.strip->horizontalScrollPosition();
    EXPECT_GT(position, 150);
    const QPointF on = parts.strip->mapToScene(QPointF(260, 24));
    finger.press(on);
    finger.release(on);
    const auto index = static_cast<std::size_t>((position + 260) / 80);
    ASSERT_NE(index, 3u);
    EXPECT_EQ(std::any_cast<Day>(parts.strip->selectedItem()), parts.days->items()[index]);
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace tivora::widgets
