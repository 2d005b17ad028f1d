#include "platform/date/LocalCalendar.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace tivora::platform::date {

namespace {
using namespace std::chrono;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

CalendarFields fromTm(const std::tm& tm, int millisecond)
{
    return CalendarFields{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,  tm.tm_hour,
                          tm.tm_min,         tm.tm_sec,     millisecond, tm.tm_wday};
}

constexpr std::int64_t msPerDay = 86400000;

// How far local time is ahead of UTC at the instant `ms`.
std::int64_t offsetAt(std::int64_t ms)
{
    std::time_t seconds = static_cast<std::time_t>(floorDiv(ms, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return static_cast<std::int64_t>(tm.tm_gmtoff) * 1000;
}

// The instant of a local reading. Not mktime: for a reading that happens twice it
// picks a pass by what it was asked before. A repeated reading takes the pass with
// `preferredOffset` when there is one, else the first; a skipped reading takes the
// offset from before the change, which lands after it.
TimePoint resolveLocal(const CalendarFields& f, std::optional<std::int64_t> preferredOffset)
{
    // The reading taken as UTC; the instant is that minus the offset in force then.
    // No zone changes its offset twice within two days, so the offsets a day either
    // side are the only candidates.
    std::int64_t wall = toMs(fromUtcFields(f));
    std::int64_t before = offsetAt(wall - msPerDay);
    std::int64_t after = offsetAt(wall + msPerDay);
    std::optional<std::int64_t> earliest;
    for (std::int64_t offset : {before, after}) {
        std::int64_t candidate = wall - offset;
        if (offsetAt(candidate) != offset)
            continue;
        if (offset == preferredOffset)
            return fromMs(candidate);
        if (!earliest || candidate < *earliest)
            earliest = candidate;
    }
    return fromMs(earliest.value_or(wall - before));
}

// Steps keep the offset of the start when they land in a repeated hour, so a step of
// zero leaves an instant where it is.
TimePoint resolveStep(const CalendarFields& f, TimePoint start)
{
    return resolveLocal(f, offsetAt(toMs(start)));
}

CalendarFields addMonthsToFields(CalendarFields f, int months)
{
    int index = f.year * 12 + (f.month - 1) + months;
    f.year = static_cast<int>(floorDiv(index, 12));
    f.month = index - f.year * 12 + 1;
    f.day = std::min(f.day, daysInMonth(f.year, f.month));
    return f;
}
} // namespace

CalendarFields localFields(TimePoint t)
{
    std::int64_t ms = toMs(t);
    std::time_t seconds = static_cast<std::time_t>(floorDiv(ms, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return fromTm(tm, static_cast<int>(ms - floorDiv(ms, 1000) * 1000));
}

CalendarFields utcFields(TimePoint t)
{
    auto day = floor<days>(t);
    year_month_day ymd{day};
    hh_mm_ss<milliseconds> time{t - day};
    return CalendarFields{static_cast<int>(ymd.year()),
                          static_cast<int>(static_cast<unsigned>(ymd.month())),
                          static_cast<int>(static_cast<unsigned>(ymd.day())),
                          static_cast<int>(time.hours().count()),
                          static_cast<int>(time.minutes().count()),
                          static_cast<int>(time.seconds().count()),
                          static_cast<int>(time.subseconds().count()),
                          static_cast<int>(weekday{day}.c_encoding())};
}

TimePoint fromLocalFields(const CalendarFields& fields)
{
    return resolveLocal(fields, std::nullopt);
}

TimePoint fromUtcFields(const CalendarFields& f)
{
    // Months outside 1..12 roll into neighbouring years and days past a month's end
    // into the next month, as mktime does for local readings.
    int index = f.year * 12 + (f.month - 1);
    int y = static_cast<int>(floorDiv(index, 12));
    unsigned m = static_cast<unsigned>(index - y * 12 + 1);
    sys_days first = year{y} / month{m} / 1;
    return time_point_cast<milliseconds>(first + days{f.day - 1}) + hours{f.hour} + minutes{f.minute} +
           seconds{f.second} + milliseconds{f.millisecond};
}

int daysInMonth(int y, int m)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month past either end is the one it rolls into.
    int index = y * 12 + (m - 1);
    y = static_cast<int>(floorDiv(index, 12));
    m = index - y * 12 + 1;
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return (m == 2 && leap) ? 29 : lengths[m - 1];
}

TimePoint startOfLocalDay(TimePoint t)
{
    CalendarFields f = localFields(t);
    return fromLocalFields(CalendarFields{f.year, f.month, f.day});
}

TimePoint dayValue(TimePoint t)
{
    CalendarFields f = localFields(t);
    return fromUtcFields(CalendarFields{f.year, f.month, f.day});
}

TimePoint localMidnightOfDayValue(TimePoint value)
{
    CalendarFields f = utcFields(value);
    return fromLocalFields(CalendarFields{f.year, f.month, f.day});
}

TimePoint todayDayValue()
{
    return dayValue(now());
}

TimePoint addDays(TimePoint t, int count)
{
    CalendarFields f = localFields(t);
    f.day += count;
    return resolveStep(f, t);
}

TimePoint addWeeks(TimePoint t, int weeks)
{
    return addDays(t, weeks * 7);
}

TimePoint addMonths(TimePoint t, int months)
{
    return resolveStep(addMonthsToFields(localFields(t), months), t);
}

TimePoint addYears(TimePoint t, int years)
{
    return addMonths(t, years * 12);
}

TimePoint startOfUtcDay(TimePoint t)
{
    return time_point_cast<milliseconds>(floor<days>(t));
}

TimePoint startOfUtcWeek(TimePoint t)
{
    sys_days day = floor<days>(t);
    return time_point_cast<milliseconds>(day - days{weekday{day}.c_encoding()});
}

TimePoint startOfUtcYear(TimePoint t)
{
    year_month_day ymd{floor<days>(t)};
    return time_point_cast<milliseconds>(sys_days{ymd.year() / January / 1});
}

} // namespace tivora::platform::date
