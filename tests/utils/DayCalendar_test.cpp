#include <gtest/gtest.h>

#include "utils/DayCalendar.h"

namespace tivora::utils {
namespace {
using namespace std::chrono;
using Day = DayCalendar::Day;

Day on(int y, unsigned m, unsigned d)
{
    return sys_days{year{y} / month{m} / day{d}};
}

// Month steps keep the day of the month where the target month has it and clamp to
// its last day otherwise; years carry both ways.
TEST(DayCalendar, MonthStepsClampToTheTargetMonth)
{
    struct Case
    {
        Day from;
        long long months;
        Day expected;
    };
    const Case cases[] = {
        {on(2025, 1, 31), 1, on(2025, 2, 28)},   {on(2024, 1, 31), 1, on(2024, 2, 29)},
        {on(2025, 3, 31), -1, on(2025, 2, 28)},  {on(2025, 1, 31), 3, on(2025, 4, 30)},
        {on(2025, 12, 15), 1, on(2026, 1, 15)},  {on(2025, 1, 15), -1, on(2024, 12, 15)},
        {on(2025, 10, 31), 16, on(2027, 2, 28)}, {on(2025, 3, 5), 0, on(2025, 3, 5)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayCalendar::addMonths(c.from, c.months), c.expected) << c.months;
}

// 29 February plus whole years lands on 28 February in years without it and comes
// back in leap years.
TEST(DayCalendar, LeapDayPlusYearsClampsLikeTheMonthStep)
{
    EXPECT_EQ(DayCalendar::addYears(on(2024, 2, 29), 1), on(2025, 2, 28));
    EXPECT_EQ(DayCalendar::addYears(on(2024, 2, 29), 4), on(2028, 2, 29));
    EXPECT_EQ(DayCalendar::addYears(on(2000, 2, 29), 100), on(2100, 2, 28));
}

// Week 1 is the Sunday-to-Saturday week holding 1 January, however few of its days
// lie in the year.
TEST(DayCalendar, WeekNumbersCountSundayWeeksFromTheOneHoldingNewYear)
{
    struct Case
    {
        Day day;
        int week;
    };
    const Case cases[] = {
        {on(2025, 1, 1), 1}, {on(2025, 1, 4), 1}, {on(2025, 1, 5), 2},    {on(2025, 12, 31), 53},
        {on(2028, 1, 1), 1}, {on(2028, 1, 2), 2}, {on(2028, 12, 30), 53}, {on(2028, 12, 31), 54},
        {on(2027, 1, 2), 1}, {on(2027, 1, 3), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayCalendar::weekNumber(c.day), c.week) << DayCalendar::dayOfMonth(c.day);
    EXPECT_EQ(DayCalendar::weeksInYear(2025), 53);
    EXPECT_EQ(DayCalendar::weeksInYear(2028), 54);
    EXPECT_EQ(DayCalendar::startOfWeek(on(2025, 1, 1)), on(2024, 12, 29));
    EXPECT_EQ(DayCalendar::startOfWeek(on(2025, 3, 9)), on(2025, 3, 9));
}

} // namespace
} // namespace tivora::utils
