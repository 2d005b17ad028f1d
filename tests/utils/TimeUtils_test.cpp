#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "utils/TimeUtils.h"

namespace tivora::utils {
namespace {

constexpr std::int64_t HOUR = 60;
constexpr std::int64_t DAY = 24 * HOUR;

// Whole units of a duration; a month is 30 days and a year 12 such months.
TEST(TimeUtils, WholeUnitsOfMinutes)
{
    struct Case
    {
        std::int64_t minutes;
        std::int64_t hours, days, weeks, months, years;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {59, 0, 0, 0, 0, 0},
        {60, 1, 0, 0, 0, 0},
        {DAY - 1, 23, 0, 0, 0, 0},
        {DAY, 24, 1, 0, 0, 0},
        {7 * DAY - 1, 167, 6, 0, 0, 0},
        {7 * DAY, 168, 7, 1, 0, 0},
        {30 * DAY - 1, 719, 29, 4, 0, 0},
        {30 * DAY, 720, 30, 4, 1, 0},
        {360 * DAY - 1, 8639, 359, 51, 11, 0},
        {360 * DAY, 8640, 360, 51, 12, 1},
        {-90, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtils::getHoursFromMinutes(c.minutes), c.hours) << c.minutes;
        EXPECT_EQ(TimeUtils::getDaysFromMinutes(c.minutes), c.days) << c.minutes;
        EXPECT_EQ(TimeUtils::getWeeksFromMinutes(c.minutes), c.weeks) << c.minutes;
        EXPECT_EQ(TimeUtils::getMonthsFromMinutes(c.minutes), c.months) << c.minutes;
        EXPECT_EQ(TimeUtils::getYearsFromMinutes(c.minutes), c.years) << c.minutes;
    }
}

// The custom time estimate as the task editor and the list filters show it.
TEST(TimeUtils, FormattedSpan)
{
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, ""},
        {1, "1 min"},
        {45, "45 mins"},
        {60, "1 hour"},
        {61, "1 hour 1 min"},
        {90, "1 hour 30 mins"},
        {120, "2 hours"},
        {DAY, "1 day"},
        {DAY + 60, "1 day 1 hour"},
        {2 * DAY + 1, "2 days 1 min"},
        {30 * DAY, "1 month"},
        {30 * DAY + DAY, "1 month 1 day"},
        {60 * DAY + 2 * DAY + 2 * HOUR + 5, "2 months 2 days 2 hours 5 mins"},
        {400 * DAY, "13 months 10 days"},
        {-5, ""},
    };
    for (const auto& [minutes, expected] : cases)
        EXPECT_EQ(TimeUtils::getFormattedSpanFromMinutes(minutes), expected) << minutes;
}

// The compact form takes the first case that fits: a single unit when it is all there
// is, else a clock-like reading.
TEST(TimeUtils, FormattedCompactTime)
{
    const std::pair<std::int64_t, std::string> cases[] = {
        {30 * DAY, "1 month"},
        {60 * DAY, "2 months"},
        {DAY, "1 day"},
        {2 * DAY, "2 days"},
        {60, "1 hour"},
        {120, "2 hours"},
        {0, "0 hour"},
        {1, "1 min"},
        {45, "45 mins"},
        {90, "1:30"},
        {605, "10:05"},
        {DAY + 60, "1:01:00"},
        {DAY + 1, "1:00:01"},
        {2 * DAY + 3 * HOUR + 4, "2:03:04"},
        // A month beside smaller parts is not shown.
        {30 * DAY + 60, "1 hour"},
    };
    for (const auto& [minutes, expected] : cases)
        EXPECT_EQ(TimeUtils::getFormattedTimeFromMinutes(minutes), expected) << minutes;
}

} // namespace
} // namespace tivora::utils
