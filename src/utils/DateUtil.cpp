/*
 * Formats dates as English text and builds the label lists of the pickers. The date formatters
 * split an instant into local calendar fields and look the names up in the header's tables. The
 * list builders put an optional prompt first, which shifts the entries by one: the minute
 * conversions count on that shift, with position 0 standing for the prompt.
 */
#include "utils/DateUtil.h"

#include <fmt/format.h>

#include "platform/date/LocalCalendar.h"
#include "utils/TimeUtils.h"

namespace tivora::utils {

namespace {

using platform::date::localFields;

std::vector<std::string> withPrompt(const std::string& prompt)
{
    std::vector<std::string> list;
    if (!prompt.empty())
        list.push_back(prompt);
    return list;
}

std::vector<std::string> countedUnits(const std::string& prompt, int count, const char* one, const char* many)
{
    std::vector<std::string> list = withPrompt(prompt);
    // Only 1 takes the singular: a count of 2 gives "1 day", "2 days". A count of 0 or less adds
    // nothing to the prompt.
    for (int i = 1; i <= count; ++i)
        list.push_back(fmt::format("{} {}", i, i == 1 ? one : many));
    return list;
}

} // namespace

std::optional<std::string> DateUtil::formatShortDate(const platform::date::OptionalDate& date,
                                                     const platform::date::OptionalDate& reference)
{
    if (!date)
        return std::nullopt;
    auto fields = localFields(*date);
    // The month field counts from 1 and the name table from 0, hence the subtraction.
    std::string text = fmt::format("{} {}", shortMonths[fields.month - 1], fields.day);
    // Both years are read in local time, so instants close to New Year compare by the local
    // calendar.
    if (reference && localFields(*reference).year != fields.year)
        text += fmt::format(", {}", fields.year);
    return text;
}

std::string DateUtil::formatDate(const platform::date::OptionalDate& date)
{
    if (!date)
        return " ";
    auto f = localFields(*date);
    return fmt::format("{} {} {}, {}", fullDays[f.weekday], fullMonths[f.month - 1], f.day, f.year);
}

std::string DateUtil::formatPastDate(platform::date::TimePoint date)
{
    // Integer division cuts toward zero, so anything under a minute, or ahead of now,
    // counts as 0 minutes.
    std::int64_t minutes = (platform::date::toMs(platform::date::now()) - platform::date::toMs(date)) / 60000;
    if (minutes <= 0)
        return "just now";
    // Ordered from the largest unit to the smallest, since the first count above zero is the one
    // shown. The minutes come last and are at least 1 here, so the loop finds a unit.
    const std::pair<std::int64_t, const char*> units[] = {
        {TimeUtils::getYearsFromMinutes(minutes), "year"}, {TimeUtils::getMonthsFromMinutes(minutes), "month"},
        {TimeUtils::getWeeksFromMinutes(minutes), "week"}, {TimeUtils::getDaysFromMinutes(minutes), "day"},
        {TimeUtils::getHoursFromMinutes(minutes), "hour"}, {minutes, "min"}};
    for (const auto& [count, unit] : units)
        if (count > 0)
            return fmt::format("{} {}{} ago", count, unit, count > 1 ? "s" : "");
    return "just now";
}

std::vector<std::string> DateUtil::getTimeDays(const std::string& prompt, int count)
{
    return countedUnits(prompt, count, "day", "days");
}

std::vector<std::string> DateUtil::getTimeHours(const std::string& prompt, int count)
{
    return countedUnits(prompt, count, "hour", "hours");
}

std::vector<std::string> DateUtil::getTimeMinutes(const std::string& prompt)
{
    std::vector<std::string> list;
    // The prompt takes the unit too, unlike in the other lists.
    if (!prompt.empty())
        list.push_back(prompt + minString);
    for (int step : timeMinutes)
        list.push_back(fmt::format("{}{}", step, minString));
    return list;
}

int DateUtil::getTimeMinute(int index)
{
    // Position 0 is the prompt and means 0 minutes, as does any position outside the wheel.
    // Position 3 gives timeMinutes[2], which is 15.
    if (index < 1 || index > static_cast<int>(timeMinutes.size()))
        return 0;
    return timeMinutes[index - 1];
}

int DateUtil::getTimeMinuteIndex(int minutes)
{
    if (minutes == 0)
        return 0;
    // The steps must stay in ascending order for this to find the nearest one at or above the
    // value: 12 passes 5 and 10, stops at 15 with i = 2 and returns position 3.
    for (std::size_t i = 0; i < timeMinutes.size(); ++i)
        if (timeMinutes[i] >= minutes)
            return static_cast<int>(i) + 1;
    // A value above the last step, such as 55, stays on that step, position 8.
    return static_cast<int>(timeMinutes.size());
}

std::vector<std::string> DateUtil::getFullMonths(const std::string& prompt)
{
    std::vector<std::string> list = withPrompt(prompt);
    list.insert(list.end(), fullMonths.begin(), fullMonths.end());
    return list;
}

std::vector<std::string> DateUtil::getDays(const std::string& prompt, int count)
{
    std::vector<std::string> list = withPrompt(prompt);
    for (int i = 1; i <= count; ++i)
        list.push_back(std::to_string(i));
    return list;
}

std::vector<std::string> DateUtil::getYears(const std::string& prompt)
{
    std::vector<std::string> list = withPrompt(prompt);
    for (int year = 2011; year <= 2025; ++year)
        list.push_back(std::to_string(year));
    return list;
}

int DateUtil::getNumberOfDaysInMonth(int year, int month)
{
    // Months count from 0 here, so 1 is February and the 30-day months below are April, June,
    // September and November. By the century rule 1900 has 28 days in February and 2000 has 29.
    if (month == 1) {
        bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return (month == 3 || month == 5 || month == 8 || month == 10) ? 30 : 31;
}

} // namespace tivora::utils
