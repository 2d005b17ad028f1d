/*
 * Breaks a duration in whole minutes into calendar-like units and renders it as text. The unit
 * getters share one clamped division, and the splitter uses them to peel off months, days and
 * hours in turn, leaving minutes. Both formatters start from that split: one joins the non-zero
 * parts, the other picks a single compact form.
 */
#include "utils/TimeUtils.h"

#include <fmt/format.h>

namespace tivora::utils {

namespace {

std::int64_t wholeUnits(std::int64_t amount, std::int64_t unit)
{
    // The comparison also turns negative amounts into 0, where plain division would give -1 for
    // -90 minutes in hours.
    return amount >= unit ? amount / unit : 0;
}

// "1 hour", "2 hours".
std::string counted(std::int64_t count, const char* unit)
{
    return fmt::format("{} {}{}", count, unit, count > 1 ? "s" : "");
}

struct Parts
{
    std::int64_t months;
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
};

// Each remainder feeds the next smaller unit, so the order matters: 44730 leaves 1530 after 1
// month, then 90 after 1 day, giving 1 hour and 30 minutes.
Parts split(std::int64_t minutes)
{
    Parts parts{};
    parts.months = TimeUtils::getMonthsFromMinutes(minutes);
    std::int64_t rest = minutes % TimeUtils::MONTH;
    parts.days = TimeUtils::getDaysFromMinutes(rest);
    rest %= TimeUtils::DAY;
    parts.hours = TimeUtils::getHoursFromMinutes(rest);
    parts.minutes = rest % TimeUtils::HOUR;
    return parts;
}

} // namespace

std::int64_t TimeUtils::getHoursFromMinutes(std::int64_t minutes)
{
    return wholeUnits(minutes, HOUR);
}

std::int64_t TimeUtils::getDaysFromMinutes(std::int64_t minutes)
{
    return wholeUnits(minutes, DAY);
}

std::int64_t TimeUtils::getWeeksFromMinutes(std::int64_t minutes)
{
    return wholeUnits(getDaysFromMinutes(minutes), 7);
}

std::int64_t TimeUtils::getMonthsFromMinutes(std::int64_t minutes)
{
    return wholeUnits(minutes, MONTH);
}

std::int64_t TimeUtils::getYearsFromMinutes(std::int64_t minutes)
{
    return wholeUnits(getMonthsFromMinutes(minutes), 12);
}

std::string TimeUtils::getFormattedSpanFromMinutes(std::int64_t minutes)
{
    Parts parts = split(minutes);
    const std::pair<std::int64_t, const char*> pieces[] = {
        {parts.months, "month"}, {parts.days, "day"}, {parts.hours, "hour"}, {parts.minutes, "min"}};
    std::string text;
    for (const auto& [count, unit] : pieces) {
        // A negative total leaves its remainder in the minutes part, so this test drops it too and
        // the text stays empty.
        if (count <= 0)
            continue;
        if (!text.empty())
            text += ' ';
        text += counted(count, unit);
    }
    return text;
}

std::string TimeUtils::getFormattedTimeFromMinutes(std::int64_t minutes)
{
    // The cases are tried in this order; a month count is only shown when nothing else
    // is left, and 0 minutes read "0 hour".
    Parts p = split(minutes);
    if (p.months > 0 && p.days == 0 && p.hours == 0 && p.minutes == 0)
        return counted(p.months, "month");
    if (p.days > 0 && p.hours == 0 && p.minutes == 0)
        return counted(p.days, "day");
    if (p.days == 0 && p.minutes == 0)
        return counted(p.hours, "hour");
    if (p.days == 0 && p.hours == 0 && p.minutes > 0)
        return counted(p.minutes, "min");
    // Three fields mean days are present: 1530 gives "1:01:30", while 90 falls through to "1:30".
    if (p.days > 0)
        return fmt::format("{}:{:02}:{:02}", p.days, p.hours, p.minutes);
    return fmt::format("{}:{:02}", p.hours, p.minutes);
}

} // namespace tivora::utils
