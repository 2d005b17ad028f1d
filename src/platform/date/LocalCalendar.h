#pragma once

#include "platform/date/Clock.h"

namespace tivora::platform::date {

// A calendar reading of an instant. Months run 1 to 12, weekdays 0 (Sunday) to 6.
struct CalendarFields
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;
};

// The reading in local time (the TZ of the process) and in UTC.
CalendarFields localFields(TimePoint t);
CalendarFields utcFields(TimePoint t);
// The instant of a local reading; fields past their range roll over. A time that the
// clocks skip reads as the one after, a time that happens twice as its first pass.
TimePoint fromLocalFields(const CalendarFields& fields);
TimePoint fromUtcFields(const CalendarFields& fields);

// Months past either end roll into the neighbouring years.
int daysInMonth(int year, int month);

// Local midnight of the local day that holds `t`.
TimePoint startOfLocalDay(TimePoint t);
// A day value: 00:00 UTC of the local calendar day that holds `t`.
TimePoint dayValue(TimePoint t);
// Local midnight of the calendar day that a day value stands for.
TimePoint localMidnightOfDayValue(TimePoint dayValue);
// Today's day value, read from the process clock at each call.
TimePoint todayDayValue();

// Calendar arithmetic in local time: the local time of day stays, the days of a
// month step clamp to the month's last day. A step landing in a repeated hour keeps
// the offset it started with.
TimePoint addDays(TimePoint t, int days);
TimePoint addWeeks(TimePoint t, int weeks);
TimePoint addMonths(TimePoint t, int months);
TimePoint addYears(TimePoint t, int years);

// In UTC: the start of the day, of the week (Sunday) and of the year that hold `t`.
TimePoint startOfUtcDay(TimePoint t);
TimePoint startOfUtcWeek(TimePoint t);
TimePoint startOfUtcYear(TimePoint t);

} // namespace tivora::platform::date
