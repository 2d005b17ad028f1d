#pragma once

#include <cstdint>
#include <string>

namespace tivora::utils {

// Durations given in whole minutes. A month counts 30 days and a year 12 such months.
struct TimeUtils
{
    static constexpr std::int64_t HOUR = 60;
    static constexpr std::int64_t DAY = 1440;
    static constexpr std::int64_t WEEK = 7 * DAY;
    static constexpr std::int64_t MONTH = 43200;
    static constexpr std::int64_t YEAR = 12 * MONTH;

    // Whole units in `minutes`; 0 below one unit.
    static std::int64_t getHoursFromMinutes(std::int64_t minutes);
    static std::int64_t getDaysFromMinutes(std::int64_t minutes);
    static std::int64_t getWeeksFromMinutes(std::int64_t minutes);
    static std::int64_t getMonthsFromMinutes(std::int64_t minutes);
    static std::int64_t getYearsFromMinutes(std::int64_t minutes);

    // "1 month 2 days 1 hour 30 mins"; parts of 0 left out, so 0 gives "".
    static std::string getFormattedSpanFromMinutes(std::int64_t minutes);
    // A compact form: "1 month", "2 days", "1 hour", "45 mins", "1:01:00" or "1:30".
    static std::string getFormattedTimeFromMinutes(std::int64_t minutes);
};

} // namespace tivora::utils
