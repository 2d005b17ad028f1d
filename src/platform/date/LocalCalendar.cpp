/*
 * Converts instants to calendar fields and back, and does date arithmetic on them. Local readings
 * go through the C library's localtime_r and mktime, UTC readings through the chrono calendar
 * types. Local steps share one path: read the fields, change them and let the conversion back
 * settle the instant, since adding fixed hours would shift the time of day across a clock change.
 * Day values use both sides, taking the date from one zone's reading and rebuilding it in the
 * other.
 */
#include "platform/date/LocalCalendar.h"

#include <ctime>

namespace tivora::platform::date {

namespace {
using namespace std::chrono;

// Rounds down where `/` rounds toward zero, which matters before 1970: -1 ms falls in second -1
// with 999 ms left over, not in second 0.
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

std::tm toTm(const CalendarFields& f)
{
    std::tm tm{};
    tm.tm_year = f.year - 1900;
    tm.tm_mon = f.month - 1;
    tm.tm_mday = f.day;
    tm.tm_hour = f.hour;
    tm.tm_min = f.minute;
    tm.tm_sec = f.second;
    // A negative value leaves it to mktime to work out whether daylight saving time holds at that
    // reading.
    tm.tm_isdst = -1;
    return tm;
}

CalendarFields addMonthsToFields(CalendarFields f, int months)
{
    // One running month count lets a step cross years: January 31, 2025 plus 1 gives 24301, thus
    // year 2025 and month 2, and the day drops from 31 to 28.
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
    // floor rounds down before 1970 too, so the time of day left over is never negative.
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
    std::tm tm = toTm(fields);
    std::time_t seconds = std::mktime(&tm);
    return fromMs(static_cast<std::int64_t>(seconds) * 1000 + fields.millisecond);
}

TimePoint fromUtcFields(const CalendarFields& f)
{
    // Months outside 1..12 roll into neighbouring years and days past a month's end
    // into the next month, as mktime does for local readings.
    int index = f.year * 12 + (f.month - 1);
    int y = static_cast<int>(floorDiv(index, 12));
    unsigned m = static_cast<unsigned>(index - y * 12 + 1);
    sys_days first = year{y} / month{m} / 1;
    // Day 31 of April is April 1 plus 30 days, which is May 1.
    return time_point_cast<milliseconds>(first + days{f.day - 1}) + hours{f.hour} + minutes{f.minute} +
           seconds{f.second} + milliseconds{f.millisecond};
}

int daysInMonth(int y, int m)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By this rule 2000 is a leap year and 1900 is not.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return (m == 2 && leap) ? 29 : lengths[(m - 1) % 12];
}

TimePoint startOfLocalDay(TimePoint t)
{
    CalendarFields f = localFields(t);
    return fromLocalFields(CalendarFields{f.year, f.month, f.day});
}

TimePoint dayValue(TimePoint t)
{
    CalendarFields f = localFields(t);
    // Rebuilding the local date in UTC keeps neighbouring day values exactly 24 hours apart,
    // whatever clock changes lie between them.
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
    // The day may leave its month here: March 30 plus 3 is day 33, which mktime turns into April
    // 2.
    f.day += count;
    return fromLocalFields(f);
}

TimePoint addWeeks(TimePoint t, int weeks)
{
    return addDays(t, weeks * 7);
}

TimePoint addMonths(TimePoint t, int months)
{
    return fromLocalFields(addMonthsToFields(localFields(t), months));
}

TimePoint addYears(TimePoint t, int years)
{
    // Going by months brings the clamp along: February 29 plus one year is February 28.
    return addMonths(t, years * 12);
}

TimePoint startOfUtcDay(TimePoint t)
{
    return time_point_cast<milliseconds>(floor<days>(t));
}

TimePoint startOfUtcWeek(TimePoint t)
{
    sys_days day = floor<days>(t);
    // Sunday encodes as 0 and stays put; a Friday (5) goes back five days.
    return time_point_cast<milliseconds>(day - days{weekday{day}.c_encoding()});
}

TimePoint startOfUtcYear(TimePoint t)
{
    year_month_day ymd{floor<days>(t)};
    return time_point_cast<milliseconds>(sys_days{ymd.year() / January / 1});
}

} // namespace tivora::platform::date
