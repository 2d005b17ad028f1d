#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/TimeZone.h"
#include "ui/model/FutureDateAppendedEvent.h"
#include "ui/model/FutureDatesList.h"

namespace tivora::ui {
namespace {

namespace date = platform::date;

std::vector<std::shared_ptr<FutureDate>> firstCells(date::TimePoint now)
{
    return {FutureDate::makePast(now), FutureDate::makeToday(now)};
}

std::vector<std::string> labels(const FutureDatesList& list)
{
    std::vector<std::string> out;
    for (const auto& cell : list.items())
        out.push_back(cell->label());
    return out;
}

// Records the cells the list announces, in order.
struct AppendedCells
{
    explicit AppendedCells(FutureDatesList& list)
        : subscription(list.listen(platform::events::PropertyChangeEvent::PROPERTY_CHANGE,
                                   [this](platform::events::Event& event) {
                                       cells.push_back(platform::events::as<FutureDateAppendedEvent>(event).cell);
                                   }))
    {}

    std::vector<std::shared_ptr<FutureDate>> cells;
    platform::events::Subscription subscription;
};

// Every cell after PAST stands at a local midnight, one calendar day after the cell
// before it, under an id of its own.
void expectOneCellPerDay(const FutureDatesList& list)
{
    std::set<std::string> ids;
    const auto& items = list.items();
    for (std::size_t i = 1; i < items.size(); ++i) {
        const auto& cell = items[i];
        EXPECT_TRUE(ids.insert(cell->id()).second) << cell->id();
        EXPECT_EQ(cell->date(), date::startOfLocalDay(cell->date())) << cell->id();
        auto step = date::dayValue(cell->date()) - date::dayValue(items[i - 1]->date());
        EXPECT_EQ(step, std::chrono::days{1}) << "cell " << i << " " << cell->id();
    }
}

// The menu model makes the strip from PAST and TODAY; the list adds the ten days after
// today at once. Friday 7 March 2025 is the pinned day in every test zone.
TEST(FutureDatesList, FreshListHoldsTwelveCells)
{
    platform::loop::ManualRunLoop loop;
    FutureDatesList list(firstCells(loop.now()));

    EXPECT_EQ(labels(list),
              (std::vector<std::string>{"PAST", "TODAY", "SAT 3/8", "SUN 3/9", "MON 3/10", "TUE 3/11", "WED 3/12",
                                        "THU 3/13", "FRI 3/14", "SAT 3/15", "SUN 3/16", "MON 3/17"}));
    expectOneCellPerDay(list);
    EXPECT_EQ(list.getItemAt(1)->id(), "TODAY");
    EXPECT_EQ(list.length(), 12u);
}

// The strip reads past the end as it scrolls: the list grows by the missing cells plus
// three, announcing each new cell once, in order.
TEST(FutureDatesList, ReadingPastTheEndGrowsTheList)
{
    platform::loop::ManualRunLoop loop;
    FutureDatesList list(firstCells(loop.now()));
    AppendedCells heard(list);

    auto twelfth = list.getItemAt(12);
    ASSERT_EQ(list.length(), 15u);
    ASSERT_NE(twelfth, nullptr);
    EXPECT_EQ(twelfth->label(), "TUE 3/18");
    ASSERT_EQ(heard.cells.size(), 3u);
    EXPECT_EQ(heard.cells[0], twelfth);
    EXPECT_EQ(heard.cells[2]->label(), "THU 3/20");

    auto twentieth = list.getItemAt(20);
    EXPECT_EQ(list.length(), 23u);
    EXPECT_EQ(twentieth->label(), "WED 3/26");
    EXPECT_EQ(heard.cells.size(), 11u);

    list.getItemAt(5);
    EXPECT_EQ(list.length(), 23u);
    EXPECT_EQ(heard.cells.size(), 11u);
    expectOneCellPerDay(list);
}

// The generic property-change reading of the announcement carries the new cell's id.
TEST(FutureDatesList, AnnouncementIsAPropertyChange)
{
    platform::loop::ManualRunLoop loop;
    FutureDatesList list(firstCells(loop.now()));
    std::vector<std::string> newValues;
    auto subscription =
        list.listen(platform::events::PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::events::Event& event) {
            newValues.push_back(
                platform::fields::toText(platform::events::as<platform::events::PropertyChangeEvent>(event).newValue));
        });

    auto cell = list.getItemAt(12);

    ASSERT_EQ(newValues.size(), 3u);
    EXPECT_EQ(newValues[0], cell->id());
}

// Growing across the daylight-saving changes of spring and autumn keeps one cell per
// calendar day: a day of 23 or 25 hours neither repeats nor drops a cell.
TEST(FutureDatesList, GrowingAcrossDaylightSavingKeepsOneCellPerDay)
{
    const char* zones[] = {nullptr, "PST8PDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3"};
    // 1 March and 20 October 2025, noon UTC: forty days reach past both zones' changes.
    const date::TimePoint starts[] = {date::fromMs(1740830400000), date::fromMs(1760961600000)};
    for (const char* zone : zones) {
        std::optional<test::ScopedTimeZone> scoped;
        if (zone)
            scoped.emplace(zone);
        for (date::TimePoint start : starts) {
            SCOPED_TRACE(std::string(zone ? zone : "process zone") + " from " + date::toIsoUtc(start));
            platform::loop::ManualRunLoop loop(start);
            FutureDatesList list(firstCells(loop.now()));

            list.getItemAt(39);

            EXPECT_EQ(list.length(), 42u);
            expectOneCellPerDay(list);
            EXPECT_EQ(list.getItemAt(41)->date(), date::addDays(date::startOfLocalDay(start), 40));
        }
    }
}

// Counter answers reach the cell with the answer's id; an id the strip does not hold
// changes nothing.
TEST(FutureDatesList, UpdateItemCount)
{
    platform::loop::ManualRunLoop loop;
    FutureDatesList list(firstCells(loop.now()));
    auto day = list.getItemAt(4);
    int announced = 0;
    day->addEventListener(FutureDate::CHANGE, [&](platform::events::Event&) { ++announced; });

    list.updateItemCount(FutureDate::TODAY, 2);
    list.updateItemCount(day->id(), 5);
    list.updateItemCount("not a day", 9);

    EXPECT_EQ(list.getItemAt(1)->count(), 2);
    EXPECT_EQ(day->count(), 5);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(list.getItemAt(0)->count(), 0);
    EXPECT_EQ(list.find("not a day"), nullptr);
    EXPECT_EQ(list.length(), 12u);
}

// A day the list already holds is skipped rather than shown twice.
TEST(FutureDatesList, DayAlreadyHeldIsSkipped)
{
    platform::loop::ManualRunLoop loop;
    auto tomorrow = FutureDate::makeDay(date::addDays(loop.now(), 1));
    auto today = FutureDate::makeDay(loop.now());

    FutureDatesList list({tomorrow, today});

    EXPECT_EQ(list.length(), 11u);
    EXPECT_EQ(list.getItemAt(2)->date(), date::addDays(tomorrow->date(), 1));
}

// With no cell to grow from the list stays empty and every read is out of range.
TEST(FutureDatesList, EmptyListNeverGrows)
{
    FutureDatesList list({});

    EXPECT_EQ(list.getItemAt(0), nullptr);
    EXPECT_EQ(list.getItemAt(7), nullptr);
    EXPECT_EQ(list.length(), 0u);
}

} // namespace
} // namespace tivora::ui
