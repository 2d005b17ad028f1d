#include <string>

#include <gtest/gtest.h>

#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "ui/model/FutureDate.h"

namespace tivora::ui {
namespace {

namespace date = platform::date;

date::TimePoint local(int year, int month, int day, int hour = 0)
{
    return date::fromLocalFields(date::CalendarFields{year, month, day, hour});
}

// A counter answer sets the cell's count; only a different value is announced, so the
// strip redraws only what changed.
TEST(FutureDate, CountAnnouncesOnlyChanges)
{
    FutureDate cell(FutureDate::TODAY, local(2025, 3, 7), FutureDate::TODAY);
    int announced = 0;
    cell.addEventListener(FutureDate::CHANGE, [&](platform::events::Event&) { ++announced; });

    cell.setCount(0);
    EXPECT_EQ(announced, 0);
    cell.setCount(3);
    cell.setCount(3);
    EXPECT_EQ(announced, 1);
    cell.setCount(0);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(cell.count(), 0);
}

// A calendar day's cell stands at the day's local midnight, is keyed by that midnight's
// text form and shows its short weekday and month/day in capitals.
TEST(FutureDate, DayCell)
{
    auto cell = FutureDate::makeDay(local(2025, 3, 11, 15));

    EXPECT_EQ(cell->date(), local(2025, 3, 11));
    EXPECT_EQ(cell->id(), date::toLocalText(local(2025, 3, 11)));
    EXPECT_EQ(cell->toString(), cell->id());
    EXPECT_EQ(cell->label(), "TUE 3/11");
    EXPECT_EQ(cell->count(), 0);
    EXPECT_EQ(FutureDate::makeDay(local(2025, 12, 1, 23))->label(), "MON 12/1");
}

TEST(FutureDate, PastAndTodayCells)
{
    platform::loop::ManualRunLoop loop;
    auto past = FutureDate::makePast(loop.now());
    auto today = FutureDate::makeToday(loop.now());

    EXPECT_EQ(past->id(), "PAST");
    EXPECT_EQ(past->label(), "PAST");
    EXPECT_EQ(past->date(), date::addDays(date::startOfLocalDay(loop.now()), -1));
    EXPECT_EQ(today->toString(), "TODAY");
    EXPECT_EQ(today->label(), "TODAY");
    EXPECT_EQ(today->date(), date::startOfLocalDay(loop.now()));
}

// Day, month (0-based) and year read and write the local date; a day past the month's
// end rolls into the next month.
TEST(FutureDate, CalendarFieldsMoveTheDate)
{
    FutureDate cell("d", local(2025, 1, 31), "d");
    EXPECT_EQ(cell.day(), 31);
    EXPECT_EQ(cell.month(), 0);
    EXPECT_EQ(cell.year(), 2025);

    cell.setMonth(5);
    EXPECT_EQ(cell.date(), local(2025, 7, 1));
    cell.setDay(15);
    EXPECT_EQ(cell.date(), local(2025, 7, 15));
    cell.setYear(2024);
    EXPECT_EQ(cell.date(), local(2024, 7, 15));
    EXPECT_EQ(cell.id(), "d");
}

} // namespace
} // namespace tivora::ui
