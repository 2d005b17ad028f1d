/*
 * Does calendar arithmetic on whole days by converting them to chrono's year, month and day fields
 * and back. Month steps go through a single running month number and one clamping helper, and year
 * steps reuse them; week numbers rest on the weekday of 1 January.
 */
#include "utils/DayCalendar.h"

namespace tivora::utils {

namespace {
using namespace std::chrono;

long long floorDiv(long long a, long long b)
{
    // Division cuts toward zero, so an inexact negative quotient is lowered by one: -1 / 12
    // becomes -1, not 0.
    long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

year_month_day ymdOf(DayCalendar::Day day)
{
    return year_month_day{day};
}

DayCalendar::Day clampedDay(int y, int m, int d)
{
    // Without the clamp, 31 February would run on into March when converted to a day.
    int last = DayCalendar::daysInMonth(y, m);
    return sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d < last ? d : last)}};
}
} // namespace

int DayCalendar::year(Day day)
{
    return static_cast<int>(ymdOf(day).year());
}

int DayCalendar::month(Day day)
{
    return static_cast<int>(static_cast<unsigned>(ymdOf(day).month()));
}

int DayCalendar::dayOfMonth(Day day)
{
    return static_cast<int>(static_cast<unsigned>(ymdOf(day).day()));
}

int DayCalendar::weekday(Day day)
{
    return static_cast<int>(std::chrono::weekday{day}.c_encoding());
}

int DayCalendar::daysInMonth(int y, int m)
{
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last{std::chrono::year{y} / std::chrono::month{static_cast<unsigned>(m)} / last}.day()));
}

int DayCalendar::daysInYear(int y)
{
    return std::chrono::year{y}.is_leap() ? 366 : 365;
}

DayCalendar::Day DayCalendar::addMonths(Day day, long long months)
{
    year_month_day ymd = ymdOf(day);
    // Months counted from January of year 0: 31 January 2023 plus one month is 2023 * 12 + 0 + 1 =
    // 24277, which splits into year 2023 and month 2, then clamps to the 28th.
    long long index =
        static_cast<long long>(static_cast<int>(ymd.year())) * 12 + (static_cast<unsigned>(ymd.month()) - 1) + months;
    long long y = floorDiv(index, 12);
    int m = static_cast<int>(index - y * 12 + 1);
    return clampedDay(static_cast<int>(y), m, static_cast<int>(static_cast<unsigned>(ymd.day())));
}

DayCalendar::Day DayCalendar::addYears(Day day, long long years)
{
    return addMonths(day, years * 12);
}

DayCalendar::Day DayCalendar::startOfWeek(Day day)
{
    return day - days{weekday(day)};
}

int DayCalendar::weekNumber(Day day)
{
    Day firstOfYear = sys_days{ymdOf(day).year() / January / 1};
    int dayOfYear = static_cast<int>((day - firstOfYear).count());
    // With 1 January on a Saturday (6), 2 January gives (1 + 6) / 7 + 1 = 2, as a new week starts
    // that Sunday.
    return (dayOfYear + weekday(firstOfYear)) / 7 + 1;
}

int DayCalendar::weeksInYear(int y)
{
    return weekNumber(sys_days{std::chrono::year{y} / December / 31});
}

} // namespace tivora::utils
