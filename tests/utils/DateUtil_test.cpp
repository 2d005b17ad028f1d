/*
 * Checks the texts and picker lists that DateUtil produces against literal expected values.
 * Calendar dates go in as local fields through one small helper, while ages are counted back in
 * milliseconds from the clock of a manual run loop. The picker tests cover both directions: the
 * entries a wheel shows, and the mapping between a minute wheel's position and its value. Each
 * test builds its own inputs, so none relies on another having run.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "utils/DateUtil.h"

namespace tivora::utils {
namespace {

namespace date = platform::date;

// Months count from 1 here, so 3 is March, unlike getNumberOfDaysInMonth below, which counts from
// 0.
date::TimePoint local(int year, int month, int day, int hour = 0, int minute = 0)
{
    return date::fromLocalFields(date::CalendarFields{year, month, day, hour, minute});
}

// Due and schedule dates on task rows: month and day, with the year only when the
// reference (today) falls in another local year.
TEST(DateUtil, FormatShortDate)
{
    struct Case
    {
        date::OptionalDate value;
        date::OptionalDate reference;
        std::optional<std::string> expected;
    };
    // The year number decides, not the distance: March 5, 2025 shows no year against December 31,
    // 2025, 301 days away, but shows it against December 31, 2024, only 64 days away. Without a
    // reference the year is left out; without a value there is no text at all.
    const Case cases[] = {
        {local(2025, 3, 5, 10), std::nullopt, "Mar 5"},
        {local(2025, 3, 5, 10), local(2025, 12, 31, 23, 59), "Mar 5"},
        {local(2025, 3, 5, 10), local(2024, 12, 31), "Mar 5, 2025"},
        {local(2024, 12, 25), local(2025, 1, 2), "Dec 25, 2024"},
        // Years are local: just after midnight of New Year against just before it.
        {local(2025, 1, 1, 0, 30), local(2024, 12, 31, 23, 30), "Jan 1, 2025"},
        {local(2025, 10, 31, 23, 59), local(2025, 1, 1), "Oct 31"},
        {std::nullopt, local(2025, 1, 1), std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateUtil::formatShortDate(c.value, c.reference), c.expected);
}

TEST(DateUtil, FormatDate)
{
    EXPECT_EQ(DateUtil::formatDate(local(2025, 3, 7, 23, 59)), "Friday March 7, 2025");
    EXPECT_EQ(DateUtil::formatDate(local(2024, 12, 1)), "Sunday December 1, 2024");
    // A missing date gives a single space here, where formatShortDate gives no value.
    EXPECT_EQ(DateUtil::formatDate(std::nullopt), " ");
}

// How long ago a task was assigned, against the process clock.
TEST(DateUtil, FormatPastDate)
{
    // formatPastDate takes no reference time, so these expectations hold only while it reads the
    // same time as loop.now().
    platform::loop::ManualRunLoop loop;
    constexpr std::int64_t second = 1000;
    constexpr std::int64_t minute = 60 * second;
    constexpr std::int64_t hour = 60 * minute;
    constexpr std::int64_t day = 24 * hour;
    // Ages round down to whole units, with a month of 30 days and a year of 360: 29 days is 4
    // weeks, 359 days is 11 months. A negative age is a time in the future and reads as "just
    // now".
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "just now"},
        {30 * second, "just now"},
        {minute - 1, "just now"},
        {-5 * minute, "just now"},
        {minute, "1 min ago"},
        {2 * minute - 1, "1 min ago"},
        {59 * minute, "59 mins ago"},
        {60 * minute, "1 hour ago"},
        {61 * minute, "1 hour ago"},
        {23 * hour + 59 * minute, "23 hours ago"},
        {day, "1 day ago"},
        {6 * day + 23 * hour, "6 days ago"},
        {7 * day, "1 week ago"},
        {13 * day, "1 week ago"},
        {29 * day, "4 weeks ago"},
        {30 * day, "1 month ago"},
        {359 * day, "11 months ago"},
        {360 * day, "1 year ago"},
        {3 * 360 * day, "3 years ago"},
    };
    for (const auto& [ago, expected] : cases)
        EXPECT_EQ(DateUtil::formatPastDate(date::fromMs(date::toMs(loop.now()) - ago)), expected) << ago;
}

// The three wheels of the duration picker as it builds them.
TEST(DateUtil, DurationPickerWheels)
{
    // The number is the highest value, not a count. The prompt takes the place of zero, so 90
    // gives 91 entries and each index equals its value.
    auto days = DateUtil::getTimeDays("0 days", 90);
    auto hours = DateUtil::getTimeHours("0 hours", 23);
    // The minute prompt is passed without its unit and comes back as "0 min". Steps are 5 minutes
    // up to 30, then 10 up to 50.
    auto minutes = DateUtil::getTimeMinutes("0");

    ASSERT_EQ(days.size(), 91u);
    EXPECT_EQ(days[0], "0 days");
    EXPECT_EQ(days[1], "1 day");
    EXPECT_EQ(days[2], "2 days");
    EXPECT_EQ(days[90], "90 days");
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(hours[1], "1 hour");
    EXPECT_EQ(hours[23], "23 hours");
    EXPECT_EQ(minutes, (std::vector<std::string>{"0 min", "5 min", "10 min", "15 min", "20 min", "25 min", "30 min",
                                                 "40 min", "50 min"}));
}

TEST(DateUtil, EmptyPromptIsLeftOut)
{
    // Without a prompt the list starts at 1, so each index is one less than its value.
    EXPECT_EQ(DateUtil::getTimeDays("", 2), (std::vector<std::string>{"1 day", "2 days"}));
    EXPECT_EQ(DateUtil::getTimeHours("", 1), (std::vector<std::string>{"1 hour"}));
    EXPECT_EQ(DateUtil::getTimeMinutes("").size(), 8u);
    EXPECT_EQ(DateUtil::getDays("", 3), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(DateUtil::getDays("Day", 2), (std::vector<std::string>{"Day", "1", "2"}));

    auto months = DateUtil::getFullMonths("");
    ASSERT_EQ(months.size(), 12u);
    EXPECT_EQ(months.front(), "January");
    EXPECT_EQ(months.back(), "December");

    auto years = DateUtil::getYears("Year");
    // Both end years are included: 2011 to 2025 makes 15 entries, plus the prompt.
    ASSERT_EQ(years.size(), 16u);
    EXPECT_EQ(years[0], "Year");
    EXPECT_EQ(years[1], "2011");
    EXPECT_EQ(years[15], "2025");
}

// A wheel position reads as minutes and a minute value as a position; a value between
// two steps goes to the larger step, anything above the last to the last.
TEST(DateUtil, MinuteWheel)
{
    // Positions outside 0 to 8 read as 0 minutes.
    const std::pair<int, int> minuteOfPosition[] = {{0, 0},  {1, 5},  {2, 10}, {3, 15}, {6, 30},
                                                    {7, 40}, {8, 50}, {9, 0},  {-1, 0}};
    for (const auto& [position, minutes] : minuteOfPosition)
        EXPECT_EQ(DateUtil::getTimeMinute(position), minutes) << position;

    // 31 minutes lies between the steps 30 and 40, so it goes to position 7, which is 40.
    const std::pair<int, int> positionOfMinutes[] = {{0, 0},  {1, 1},  {3, 1},  {5, 1},  {7, 2},  {15, 3},
                                                     {30, 6}, {31, 7}, {35, 7}, {45, 8}, {50, 8}, {55, 8}};
    for (const auto& [minutes, position] : positionOfMinutes)
        EXPECT_EQ(DateUtil::getTimeMinuteIndex(minutes), position) << minutes;

    // Only this direction is lossless: 7 minutes goes to position 2, which reads back as 10.
    for (int position = 0; position <= 8; ++position)
        EXPECT_EQ(DateUtil::getTimeMinuteIndex(DateUtil::getTimeMinute(position)), position);
}

TEST(DateUtil, NumberOfDaysInMonth)
{
    struct Case
    {
        int year, month, days;
    };
    // Month 1 is February. 1900 divides by 100 but not by 400, so it has 28 days there, while 2000
    // has 29.
    const Case cases[] = {{2025, 0, 31}, {2025, 1, 28}, {2024, 1, 29},  {1900, 1, 28}, {2000, 1, 29}, {2025, 3, 30},
                          {2025, 5, 30}, {2025, 8, 30}, {2025, 10, 30}, {2025, 6, 31}, {2025, 7, 31}, {2025, 11, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(DateUtil::getNumberOfDaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

} // namespace
} // namespace tivora::utils
