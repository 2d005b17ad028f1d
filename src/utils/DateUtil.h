#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/date/Clock.h"

namespace tivora::utils {

// The English date texts of the app and the label lists of the duration picker. No
// locale is consulted; dates are read in local time.
struct DateUtil
{
    static constexpr std::array<const char*, 12> shortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<const char*, 12> fullMonths{"January",   "February", "March",    "April",
                                                            "May",       "June",     "July",     "August",
                                                            "September", "October",  "November", "December"};
    // Index = weekday, 0 = Sunday.
    static constexpr std::array<const char*, 7> fullDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
    // The minute steps of the duration picker.
    static constexpr std::array<int, 8> timeMinutes{5, 10, 15, 20, 25, 30, 40, 50};
    static constexpr const char* minString = " min";

    // "Mar 7", or "Mar 7, 2025" when `reference` falls in another year; none without a date.
    static std::optional<std::string> formatShortDate(const platform::date::OptionalDate& date,
                                                      const platform::date::OptionalDate& reference = std::nullopt);
    // "Friday March 7, 2025"; a single blank without a date.
    static std::string formatDate(const platform::date::OptionalDate& date);
    // How long before the process clock's now: "just now", "1 min ago", "3 weeks ago" ...
    static std::string formatPastDate(platform::date::TimePoint date);

    // The wheels of the duration picker: the prompt (when not empty), then "1 day",
    // "2 days" ... up to `count`.
    static std::vector<std::string> getTimeDays(const std::string& prompt, int count);
    static std::vector<std::string> getTimeHours(const std::string& prompt, int count);
    // The prompt and the eight minute steps, each followed by " min".
    static std::vector<std::string> getTimeMinutes(const std::string& prompt);
    // Minutes of a minute-wheel position, and the position of a minute value (a value
    // between two steps goes to the larger one).
    static int getTimeMinute(int index);
    static int getTimeMinuteIndex(int minutes);

    static std::vector<std::string> getFullMonths(const std::string& prompt);
    // The prompt and the texts "1" to `count`.
    static std::vector<std::string> getDays(const std::string& prompt, int count);
    // The prompt and the texts "2011" to "2025".
    static std::vector<std::string> getYears(const std::string& prompt);
    // `month` runs 0 (January) to 11.
    static int getNumberOfDaysInMonth(int year, int month);
};

} // namespace tivora::utils
