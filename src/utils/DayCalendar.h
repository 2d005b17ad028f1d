#pragma once

#include <chrono>

namespace tivora::utils {

// The calendar of the occurrence walk: whole days in UTC, weeks from Sunday to
// Saturday, week 1 of a year being the week that holds 1 January.
struct DayCalendar
{
    using Day = std::chrono::sys_days;

    static int year(Day day);
    static int month(Day day);
    static int dayOfMonth(Day day);
    // 0 = Sunday to 6 = Saturday.
    static int weekday(Day day);
    static int daysInMonth(int year, int month);
    static int daysInYear(int year);
    // The same day of the month `months` later (or earlier), clamped to the length of
    // the target month; years carry.
    static Day addMonths(Day day, long long months);
    // The same month and day `years` later; 29 February becomes 28 February in years
    // without it, as the month step does.
    static Day addYears(Day day, long long years);
    // The Sunday on or before the day.
    static Day startOfWeek(Day day);
    // floor((0-based day of the year + weekday of 1 January) / 7) + 1.
    static int weekNumber(Day day);
    // The week of 31 December: 53, or 54 in a leap year that begins on a Saturday.
    static int weeksInYear(int year);
};

} // namespace tivora::utils
