/*
 * Checks the conversions between instants, local calendar fields and day values, where a day value
 * is UTC midnight of the date that the local calendar shows. Expected results are written as UTC
 * instants wherever the zone is fixed, because a local reading alone cannot tell the two passes of
 * a repeated hour apart. Tests with a zone column set the zone before each case, as the functions
 * under test take none as an argument; the others use the zone of the process or work in UTC. The
 * rows gather around clock changes, month ends and 1970, where fixed 24-hour arithmetic or
 * rounding toward zero would go wrong.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/TimeZone.h"

namespace tivora::platform::date {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The zones are in POSIX TZ form, where a positive number lies west of UTC. This one and the next
// have no daylight saving.
const std::string utc = "UTC0";
const std::string japan = "JST-9";
// Eight hours behind UTC, seven in summer. The clocks change at 02:00 local time on the second
// Sunday of March and the first Sunday of November, in 2025 Mar 9 at 10:00 UTC and Nov 2 at 09:00
// UTC.
const std::string pacific = "PST8PDT,M3.2.0,M11.1.0";
// One hour ahead of UTC, two in summer. The clocks change on the last Sundays of March and
// October, in 2025 Mar 30 and Oct 26, both at 01:00 UTC.
const std::string central = "CET-1CEST,M3.5.0,M10.5.0/3";

// An instant given as a UTC date and the time since its midnight.
TimePoint at(year_month_day day, milliseconds sinceMidnight = 0ms)
{
    return TimePoint{sys_days{day}} + sinceMidnight;
}

// Instants compare as their ISO text, so a failure reads as a time.
std::string iso(TimePoint t)
{
    return toIsoUtc(t);
}

// Includes the weekday, so a comparison of two such texts fails when only the weekday differs.
std::string fieldsText(const CalendarFields& f)
{
    return std::to_string(f.year) + "-" + std::to_string(f.month) + "-" + std::to_string(f.day) + " " +
           std::to_string(f.hour) + ":" + std::to_string(f.minute) + ":" + std::to_string(f.second) + "." +
           std::to_string(f.millisecond) + " wd" + std::to_string(f.weekday);
}

// Leaves out the time of day, so a midnight and a later moment of the same day compare equal.
std::string dateOnly(const CalendarFields& f)
{
    return std::to_string(f.year) + "-" + std::to_string(f.month) + "-" + std::to_string(f.day);
}

// Whatever zone the binary runs in, the local day of an instant, its local midnight
// and its day value agree with each other, on days when the clocks change too and
// before 1970.
TEST(LocalCalendar, DayOfAnInstantAgreesInEveryZone)
{
    // No zone is set here, so the checks below may rely only on what holds in whichever zone the
    // process has. The March, October and November rows lie at or near the clock changes of the
    // pacific and central zones and bite when the process runs in one of those.
    const std::vector<TimePoint> instants = {
        at(2025y / March / 7, 14h + 5min + 9s),
        at(2025y / March / 9, 10h),
        at(2025y / March / 30, 1h + 30min),
        at(2025y / November / 2, 9h + 30min),
        at(2025y / October / 26, 1h + 30min),
        at(2025y / March / 6, 15h),
        at(2025y / March / 6, 14h + 59min + 59s + 999ms),
        at(1969y / December / 31, 23h + 59min + 59s + 999ms),
        at(1969y / July / 20, 20h + 17min),
        at(1900y / March / 1, 12h),
        at(2024y / February / 29, 23h + 30min),
        at(2025y / December / 31, 23h + 59min + 59s + 999ms),
    };
    for (TimePoint t : instants) {
        SCOPED_TRACE(iso(t));
        // when
        TimePoint midnight = startOfLocalDay(t);
        // The local date moved to UTC midnight. Nine hours east of UTC, 15:00 UTC on Mar 6 is
        // already Mar 7, so the value is Mar 7 00:00 UTC, later than the instant itself.
        TimePoint value = dayValue(t);
        // then
        CalendarFields local = localFields(t);
        CalendarFields atMidnight = localFields(midnight);
        EXPECT_EQ(dateOnly(atMidnight), dateOnly(local));
        // Adds up the whole time of day in milliseconds, so one comparison covers all four fields.
        EXPECT_EQ(atMidnight.hour * 3600000 + atMidnight.minute * 60000 + atMidnight.second * 1000 +
                      atMidnight.millisecond,
                  0);
        EXPECT_LE(toMs(midnight), toMs(t));
        // The bound is 25 hours, not 24, because the day on which clocks go back an hour is that
        // long.
        EXPECT_LT(toMs(t) - toMs(midnight), 25 * 3600000);
        EXPECT_EQ(dateOnly(utcFields(value)), dateOnly(local));
        EXPECT_EQ(iso(value), iso(startOfUtcDay(value)));
        // Going back from the day value must give the same real midnight, although the value keeps
        // only the date.
        EXPECT_EQ(iso(localMidnightOfDayValue(value)), iso(midnight));
        EXPECT_EQ(iso(dayValue(midnight)), iso(value));
        // One millisecond before local midnight belongs to the day before. Its value is exactly 24
        // hours less even if that local day had 23 or 25, because day values are spaced in UTC.
        EXPECT_EQ(iso(dayValue(midnight - 1ms)), iso(value - days{1}));
    }
}

// The last two fields are different kinds of time: dayValue is a date written as UTC midnight,
// startOfLocalDay the real moment at which the local day began.
struct DayCase
{
    std::string zone;
    TimePoint instant;
    TimePoint dayValue;
    TimePoint startOfLocalDay;
};

// The last millisecond of a local day and the first of the next, the short and the
// long day of a daylight-saving change, and instants before 1970.
TEST(LocalCalendar, DayValueAndLocalMidnightAroundMidnight)
{
    // The rows come mostly in pairs one millisecond apart. In the pacific zone 07:59:59.999 UTC on
    // Mar 9 is still Mar 8, and 08:00 is Mar 9. That day then ends at 07:00 UTC on Mar 10, after
    // 23 hours, and both its first and last millisecond must give the same midnight, 08:00 UTC on
    // Mar 9.
    const std::vector<DayCase> cases = {
        // Mar 8 23:59:59.999 PST, the evening before the clocks go forward
        {pacific, at(2025y / March / 9, 7h + 59min + 59s + 999ms), at(2025y / March / 8), at(2025y / March / 8, 8h)},
        {pacific, at(2025y / March / 9, 8h), at(2025y / March / 9), at(2025y / March / 9, 8h)},
        // Mar 9 23:59:59.999 PDT: the 23-hour day began at midnight PST
        {pacific, at(2025y / March / 10, 6h + 59min + 59s + 999ms), at(2025y / March / 9), at(2025y / March / 9, 8h)},
        {pacific, at(2025y / March / 10, 7h), at(2025y / March / 10), at(2025y / March / 10, 7h)},
        // Nov 2 01:30 PST, the second pass through that hour
        {pacific, at(2025y / November / 2, 9h + 30min), at(2025y / November / 2), at(2025y / November / 2, 7h)},
        // Nov 2 23:59:59.999 PST: the 25-hour day began at midnight PDT
        {pacific, at(2025y / November / 3, 7h + 59min + 59s + 999ms), at(2025y / November / 2),
         at(2025y / November / 2, 7h)},
        {pacific, at(1969y / December / 31, 7h + 59min + 59s + 999ms), at(1969y / December / 30),
         at(1969y / December / 30, 8h)},
        {pacific, at(1970y / January / 1, 7h), at(1969y / December / 31), at(1969y / December / 31, 8h)},
        {central, at(2025y / March / 29, 22h + 59min + 59s + 999ms), at(2025y / March / 29),
         at(2025y / March / 28, 23h)},
        {central, at(2025y / March / 29, 23h), at(2025y / March / 30), at(2025y / March / 29, 23h)},
        {central, at(2025y / March / 30, 21h + 59min + 59s + 999ms), at(2025y / March / 30),
         at(2025y / March / 29, 23h)},
        // Oct 26 02:30 CET, the second pass through that hour
        {central, at(2025y / October / 26, 1h + 30min), at(2025y / October / 26), at(2025y / October / 25, 22h)},
        {central, at(1969y / December / 31, 23h), at(1970y / January / 1), at(1969y / December / 31, 23h)},
        {japan, at(2025y / March / 6, 14h + 59min + 59s + 999ms), at(2025y / March / 6), at(2025y / March / 5, 15h)},
        {japan, at(2025y / March / 6, 15h), at(2025y / March / 7), at(2025y / March / 6, 15h)},
        {japan, at(1969y / December / 31, 15h), at(1970y / January / 1), at(1969y / December / 31, 15h)},
        {utc, at(1969y / December / 31, 23h + 59min + 59s + 999ms), at(1969y / December / 31),
         at(1969y / December / 31)},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.zone + " " + iso(c.instant));
        // given
        test::ScopedTimeZone zone(c.zone);
        // when / then
        EXPECT_EQ(iso(dayValue(c.instant)), iso(c.dayValue));
        EXPECT_EQ(iso(startOfLocalDay(c.instant)), iso(c.startOfLocalDay));
    }
}

struct MidnightCase
{
    std::string zone;
    TimePoint dayValue;
    TimePoint localMidnight;
};

// Neighbouring day values are 24 hours apart, but their local midnights need not be. Pacific Nov 2
// starts at 07:00 UTC and Nov 3 at 08:00, 25 hours later; Mar 9 starts at 08:00 and Mar 10 at
// 07:00, 23 hours later.
TEST(LocalCalendar, LocalMidnightOfADayValue)
{
    const std::vector<MidnightCase> cases = {
        {pacific, at(2025y / March / 9), at(2025y / March / 9, 8h)},
        {pacific, at(2025y / March / 10), at(2025y / March / 10, 7h)},
        {pacific, at(2025y / November / 2), at(2025y / November / 2, 7h)},
        {pacific, at(2025y / November / 3), at(2025y / November / 3, 8h)},
        {pacific, at(1969y / December / 31), at(1969y / December / 31, 8h)},
        {central, at(2025y / March / 30), at(2025y / March / 29, 23h)},
        {central, at(2025y / March / 31), at(2025y / March / 30, 22h)},
        {central, at(2025y / October / 26), at(2025y / October / 25, 22h)},
        {central, at(2025y / October / 27), at(2025y / October / 26, 23h)},
        {japan, at(2025y / March / 7), at(2025y / March / 6, 15h)},
        {japan, at(1970y / January / 1), at(1969y / December / 31, 15h)},
        {utc, at(2025y / March / 7), at(2025y / March / 7)},
    };
    for (const MidnightCase& c : cases) {
        SCOPED_TRACE(c.zone + " " + iso(c.dayValue));
        test::ScopedTimeZone zone(c.zone);
        EXPECT_EQ(iso(localMidnightOfDayValue(c.dayValue)), iso(c.localMidnight));
    }
}

// "Today" follows the process clock at each call, and turns at local midnight.
TEST(LocalCalendar, TodayTurnsAtLocalMidnight)
{
    struct Case
    {
        std::string zone;
        TimePoint lastMoment; // the last millisecond of the local day
        // The day value expected at lastMoment; one millisecond later it must be a day more.
        TimePoint today;
    };
    // Each moment reads 23:59:59.999 on Mar 7 in its zone, for example 14:59:59.999 UTC plus nine
    // hours in Japan, so the expected day is the same in all rows.
    const std::vector<Case> cases = {
        {japan, at(2025y / March / 7, 14h + 59min + 59s + 999ms), at(2025y / March / 7)},
        {pacific, at(2025y / March / 8, 7h + 59min + 59s + 999ms), at(2025y / March / 7)},
        {central, at(2025y / March / 7, 22h + 59min + 59s + 999ms), at(2025y / March / 7)},
        {utc, at(2025y / March / 7, 23h + 59min + 59s + 999ms), at(2025y / March / 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // given
        test::ScopedTimeZone zone(c.zone);
        // The loop stands in for the process clock, starting at the given instant, so it has to
        // exist before today is read and live until the second reading.
        loop::ManualRunLoop loop(c.lastMoment);
        EXPECT_EQ(iso(todayDayValue()), iso(c.today));
        // when
        loop.advance(1);
        // then
        EXPECT_EQ(iso(todayDayValue()), iso(c.today + days{1}));
    }
}

// Names the function a table row should call, so steps of different units can share one table and
// one loop.
enum class Step { Days, Weeks, Months, Years };

// Start and result are local fields, not instants, because the test runs in whatever zone the
// process has and the same instant would read differently in each.
struct StepCase
{
    CalendarFields from;
    Step step;
    int count;
    CalendarFields expected;
};

TimePoint apply(Step step, TimePoint t, int count)
{
    switch (step) {
    case Step::Days:
        return addDays(t, count);
    case Step::Weeks:
        return addWeeks(t, count);
    case Step::Months:
        return addMonths(t, count);
    case Step::Years:
        return addYears(t, count);
    }
    // Reached only for a value outside the enumerators; the switch has no default, which lets a
    // compiler warn when a new Step is not handled.
    return t;
}

// Steps go by the local calendar, not by 24 hours: the local time of day stays across
// a daylight-saving change, and a month or year step that lands past a month's end
// clamps to its last day. Times of day are away from any zone's clock change.
TEST(LocalCalendar, AddingByCalendarKeepsTheLocalTimeOfDay)
{
    // Clamping only shortens: Feb 28 2023 plus a year is Feb 28 2024, not the 29th. Month counts
    // carry into the year, so Jan 2025 less 25 months is Dec 2022. The day steps over Mar 9, Mar
    // 30, Oct 26 and Nov 2 cross the pacific and central changes, where adding 24 hours would
    // shift the time of day.
    const std::vector<StepCase> cases = {
        {{2025, 1, 31, 10, 15, 30, 250}, Step::Months, 1, {2025, 2, 28, 10, 15, 30, 250}},
        {{2024, 1, 31, 10, 15, 30, 250}, Step::Months, 1, {2024, 2, 29, 10, 15, 30, 250}},
        {{2025, 3, 31, 12}, Step::Months, -1, {2025, 2, 28, 12}},
        {{2025, 10, 31, 12}, Step::Months, 1, {2025, 11, 30, 12}},
        {{2024, 12, 15, 12}, Step::Months, 1, {2025, 1, 15, 12}},
        {{2025, 1, 15, 12}, Step::Months, -1, {2024, 12, 15, 12}},
        {{2025, 1, 31, 12}, Step::Months, 13, {2026, 2, 28, 12}},
        {{2025, 1, 15, 12}, Step::Months, -25, {2022, 12, 15, 12}},
        {{2025, 2, 15, 12}, Step::Months, 1, {2025, 3, 15, 12}},
        {{2025, 10, 15, 12}, Step::Months, 1, {2025, 11, 15, 12}},
        {{2024, 2, 29, 12}, Step::Years, 1, {2025, 2, 28, 12}},
        {{2024, 2, 29, 12}, Step::Years, 4, {2028, 2, 29, 12}},
        {{2024, 2, 29, 12}, Step::Years, -1, {2023, 2, 28, 12}},
        {{2024, 2, 29, 12}, Step::Years, -100, {1924, 2, 29, 12}},
        {{2023, 2, 28, 12}, Step::Years, 1, {2024, 2, 28, 12}},
        {{2025, 3, 8, 9, 30}, Step::Days, 1, {2025, 3, 9, 9, 30}},
        {{2025, 3, 9, 9, 30}, Step::Days, -1, {2025, 3, 8, 9, 30}},
        {{2025, 3, 29, 12}, Step::Days, 1, {2025, 3, 30, 12}},
        {{2025, 11, 1, 9, 30}, Step::Days, 1, {2025, 11, 2, 9, 30}},
        {{2025, 10, 25, 12}, Step::Days, 2, {2025, 10, 27, 12}},
        {{2024, 12, 31, 23, 59, 59, 999}, Step::Days, 1, {2025, 1, 1, 23, 59, 59, 999}},
        {{2024, 2, 28, 8}, Step::Days, 1, {2024, 2, 29, 8}},
        {{2025, 3, 1, 8}, Step::Days, -1, {2025, 2, 28, 8}},
        {{2024, 3, 1, 12}, Step::Days, 365, {2025, 3, 1, 12}},
        {{1970, 1, 1, 6}, Step::Days, -1, {1969, 12, 31, 6}},
        {{1969, 12, 31, 12}, Step::Days, 1, {1970, 1, 1, 12}},
        {{2025, 3, 5, 12}, Step::Weeks, 1, {2025, 3, 12, 12}},
        {{2025, 10, 22, 12}, Step::Weeks, 1, {2025, 10, 29, 12}},
        {{2025, 4, 2, 12}, Step::Weeks, -2, {2025, 3, 19, 12}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(fieldsText(c.from) + " by " + std::to_string(c.count));
        // given
        TimePoint start = fromLocalFields(c.from);
        // when
        TimePoint moved = apply(c.step, start, c.count);
        // then
        CalendarFields got = localFields(moved);
        // The rows give no weekday, so it is copied over to keep it out of the comparison; this
        // test does not check it.
        got.weekday = c.expected.weekday;
        EXPECT_EQ(fieldsText(got), fieldsText(c.expected));
    }
}

// Both ends are instants, since 01:30 on Nov 2 in the pacific zone names two moments and fields
// could not say which one is meant.
struct ExactStepCase
{
    std::string zone;
    // The local reading at the start and the step, used only in the failure message.
    const char* what;
    TimePoint from;
    Step step;
    int count;
    TimePoint expected;
};

// A step that lands in the hour the clocks skip reads as the hour after; one that
// lands in the hour that happens twice keeps the offset it started with, else takes
// the first pass. Neither depends on what was computed before.
TEST(LocalCalendar, AddingIntoAClockChange)
{
    // In the repeated hour, Nov 1 01:30 PDT plus a day gives 08:30 UTC, the first pass, while Nov
    // 3 01:30 PST less a day gives 09:30 UTC, the second. In the skipped hour the starting offset
    // does not count: 02:30 on Mar 9, reached from Mar 8 in PST or from Mar 10 in PDT, is 10:30
    // UTC, which reads 03:30 PDT. A step of 0 must return the second pass unchanged.
    const std::vector<ExactStepCase> cases = {
        {pacific, "Nov 1 01:30 PDT +1 day", at(2025y / November / 1, 8h + 30min), Step::Days, 1,
         at(2025y / November / 2, 8h + 30min)},
        {pacific, "Nov 2 01:30 PST +0 days", at(2025y / November / 2, 9h + 30min), Step::Days, 0,
         at(2025y / November / 2, 9h + 30min)},
        {pacific, "Nov 2 01:30 PST +1 day", at(2025y / November / 2, 9h + 30min), Step::Days, 1,
         at(2025y / November / 3, 9h + 30min)},
        {pacific, "Nov 3 01:30 PST -1 day", at(2025y / November / 3, 9h + 30min), Step::Days, -1,
         at(2025y / November / 2, 9h + 30min)},
        {pacific, "Oct 2 01:30 PDT +1 month", at(2025y / October / 2, 8h + 30min), Step::Months, 1,
         at(2025y / November / 2, 8h + 30min)},
        {pacific, "Mar 8 02:30 PST +1 day", at(2025y / March / 8, 10h + 30min), Step::Days, 1,
         at(2025y / March / 9, 10h + 30min)},
        {pacific, "Mar 10 02:30 PDT -1 day", at(2025y / March / 10, 9h + 30min), Step::Days, -1,
         at(2025y / March / 9, 10h + 30min)},
        {pacific, "Feb 9 02:30 PST +1 month", at(2025y / February / 9, 10h + 30min), Step::Months, 1,
         at(2025y / March / 9, 10h + 30min)},
        {pacific, "Mar 9 2024 02:30 PST +1 year", at(2024y / March / 9, 10h + 30min), Step::Years, 1,
         at(2025y / March / 9, 10h + 30min)},
        {pacific, "Mar 8 12:00 PST +1 day is 23 hours", at(2025y / March / 8, 20h), Step::Days, 1,
         at(2025y / March / 9, 19h)},
        {pacific, "Nov 1 12:00 PDT +1 week", at(2025y / November / 1, 19h), Step::Weeks, 1,
         at(2025y / November / 8, 20h)},
        {central, "Oct 25 02:30 CEST +1 day", at(2025y / October / 25, 30min), Step::Days, 1,
         at(2025y / October / 26, 30min)},
        {central, "Oct 27 02:30 CET -1 day", at(2025y / October / 27, 1h + 30min), Step::Days, -1,
         at(2025y / October / 26, 1h + 30min)},
        {central, "Mar 29 02:30 CET +1 day", at(2025y / March / 29, 1h + 30min), Step::Days, 1,
         at(2025y / March / 30, 1h + 30min)},
        {central, "Mar 29 12:00 CET +1 day is 23 hours", at(2025y / March / 29, 11h), Step::Days, 1,
         at(2025y / March / 30, 10h)},
    };
    for (const ExactStepCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in " + c.zone);
        // given
        test::ScopedTimeZone zone(c.zone);
        // when / then
        EXPECT_EQ(iso(apply(c.step, c.from, c.count)), iso(c.expected));
        // the same again after readings of the other offset
        fromLocalFields({2025, 7, 1, 12});
        // The results are dropped; the calls matter only for what they might leave behind. With
        // January last, the next step follows a reading in winter time.
        fromLocalFields({2025, 1, 1, 12});
        EXPECT_EQ(iso(apply(c.step, c.from, c.count)), iso(c.expected));
        // The order is reversed, so that the step now follows a reading in summer time.
        fromLocalFields({2025, 1, 1, 12});
        fromLocalFields({2025, 7, 1, 12});
        EXPECT_EQ(iso(apply(c.step, c.from, c.count)), iso(c.expected));
    }
}

// Fields left out of a row read as zero, so a bare date means its midnight.
struct ReadingCase
{
    std::string zone;
    CalendarFields local;
    TimePoint expected;
};

// A local reading names one instant: skipped times read as the hour after, repeated
// times as their first pass, fields past their range roll over.
TEST(LocalCalendar, InstantOfALocalReading)
{
    // Day 0 is the last day of the month before, month 13 is January of the next year, and minute
    // -1 is 23:59 of the day before. The last row rolls over by date, not by elapsed time: hour 36
    // of Mar 8 is 12:00 PDT on Mar 9, 19:00 UTC, whereas 36 real hours after that midnight would
    // be 20:00 UTC.
    const std::vector<ReadingCase> cases = {
        {pacific, {2025, 3, 9, 2, 30}, at(2025y / March / 9, 10h + 30min)},
        {pacific, {2025, 11, 2, 1, 30}, at(2025y / November / 2, 8h + 30min)},
        {pacific, {2025, 11, 2, 2, 0}, at(2025y / November / 2, 10h)},
        {central, {2025, 3, 30, 2, 30}, at(2025y / March / 30, 1h + 30min)},
        {central, {2025, 10, 26, 2, 30}, at(2025y / October / 26, 30min)},
        {central, {2025, 10, 26, 3, 0}, at(2025y / October / 26, 2h)},
        {japan, {1970, 1, 1, 8, 59, 59, 999}, at(1969y / December / 31, 23h + 59min + 59s + 999ms)},
        {utc, {1969, 12, 31, 23, 59, 59}, at(1969y / December / 31, 23h + 59min + 59s)},
        {utc, {2025, 1, 32, 12}, at(2025y / February / 1, 12h)},
        {utc, {2025, 13, 1}, at(2026y / January / 1)},
        {utc, {2025, 3, 0}, at(2025y / February / 28)},
        {utc, {2025, 0, 15}, at(2024y / December / 15)},
        {utc, {2025, 3, 7, 24}, at(2025y / March / 8)},
        {utc, {2025, 3, 7, 0, -1}, at(2025y / March / 6, 23h + 59min)},
        {pacific, {2025, 3, 8, 12 + 24}, at(2025y / March / 9, 19h)},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.zone + " " + fieldsText(c.local));
        test::ScopedTimeZone zone(c.zone);
        // A summer reading comes before the first check and a winter one before the second, so an
        // offset carried over from an earlier call would show as a difference of an hour.
        fromLocalFields({2025, 7, 1, 12});
        EXPECT_EQ(iso(fromLocalFields(c.local)), iso(c.expected));
        fromLocalFields({2025, 1, 1, 12});
        EXPECT_EQ(iso(fromLocalFields(c.local)), iso(c.expected));
    }
}

// Readings of instants before 1970 borrow from the second, not round toward it.
TEST(LocalCalendar, ReadingsOfNegativeInstants)
{
    // -1 ms lies in day -1, with 86399999 ms of that day gone, which is 23:59:59.999. Rounding
    // toward zero would pick day 0 and leave a negative time of day. The final 3 is the weekday,
    // counted from Sunday as 0, so a Wednesday.
    EXPECT_EQ(fieldsText(utcFields(fromMs(-1))), fieldsText({1969, 12, 31, 23, 59, 59, 999, 3}));
    // One millisecond more than a whole day before 1970 falls in day -2, Dec 30, not in day -1.
    EXPECT_EQ(fieldsText(utcFields(fromMs(-86400001))), fieldsText({1969, 12, 30, 23, 59, 59, 999, 2}));
    {
        test::ScopedTimeZone zone(japan);
        // Nine hours east the same instant is already in 1970, so the sign of the instant does not
        // decide the local year.
        EXPECT_EQ(fieldsText(localFields(fromMs(-1))), fieldsText({1970, 1, 1, 8, 59, 59, 999, 4}));
    }
    {
        test::ScopedTimeZone zone(pacific);
        EXPECT_EQ(fieldsText(localFields(fromMs(-1))), fieldsText({1969, 12, 31, 15, 59, 59, 999, 3}));
    }
    // The way back needs no weekday; the date and time alone fix the instant.
    EXPECT_EQ(iso(fromUtcFields({1969, 12, 31, 23, 59, 59, 999})), iso(fromMs(-1)));
}

struct UtcStartCase
{
    TimePoint instant;
    TimePoint day;
    TimePoint week;
    TimePoint year;
};

// The UTC starts ignore the local zone; weeks begin on Sunday.
TEST(LocalCalendar, StartsOfTheUtcDayWeekAndYear)
{
    // A week may start in an earlier month or year than its day: Jan 1 2025 belongs to the week of
    // Dec 29 2024, though its year starts on that same Jan 1. The 1900 row also depends on that
    // year having no Feb 29: Thursday Mar 1 less four days is Feb 25, where a leap day would make
    // it Feb 26.
    const std::vector<UtcStartCase> cases = {
        // Friday
        {at(2025y / March / 7, 14h + 5min + 9s + 123ms), at(2025y / March / 7), at(2025y / March / 2),
         at(2025y / January / 1)},
        // Sunday, first and last millisecond
        {at(2025y / March / 9), at(2025y / March / 9), at(2025y / March / 9), at(2025y / January / 1)},
        {at(2025y / March / 15, 23h + 59min + 59s + 999ms), at(2025y / March / 15), at(2025y / March / 9),
         at(2025y / January / 1)},
        // A week that spans the new year
        {at(2024y / December / 31, 12h), at(2024y / December / 31), at(2024y / December / 29), at(2024y / January / 1)},
        {at(2025y / January / 1), at(2025y / January / 1), at(2024y / December / 29), at(2025y / January / 1)},
        // Before and at 1970 (a Thursday)
        {at(1969y / December / 31, 23h + 59min + 59s + 999ms), at(1969y / December / 31), at(1969y / December / 28),
         at(1969y / January / 1)},
        {at(1970y / January / 1), at(1970y / January / 1), at(1969y / December / 28), at(1970y / January / 1)},
        {at(1900y / March / 1, 6h), at(1900y / March / 1), at(1900y / February / 25), at(1900y / January / 1)},
    };
    for (const UtcStartCase& c : cases) {
        SCOPED_TRACE(iso(c.instant));
        EXPECT_EQ(iso(startOfUtcDay(c.instant)), iso(c.day));
        EXPECT_EQ(iso(startOfUtcWeek(c.instant)), iso(c.week));
        EXPECT_EQ(iso(startOfUtcYear(c.instant)), iso(c.year));
    }
}

TEST(LocalCalendar, DaysInMonth)
{
    struct Case
    {
        int year;
        int month;
        int days;
    };
    // 1900 is not a leap year and 2000 is, because century years need to divide by 400. For months
    // out of range the year moves before the leap rule applies: month 14 of 2023 is Feb 2024, with
    // 29 days, and month -10 of 2026 counts back from month 0, Dec 2025, to Feb 2025, with 28.
    const std::vector<Case> cases = {
        {2024, 2, 29},
        {2025, 2, 28},
        {1900, 2, 28},
        {2000, 2, 29},
        {2025, 1, 31},
        {2025, 4, 30},
        {2025, 6, 30},
        {2025, 9, 30},
        {2025, 11, 30},
        {2025, 12, 31},
        // months past either end roll into the neighbouring years
        {2025, 0, 31},
        {2025, 13, 31},
        {2023, 14, 29},
        {2026, -10, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days);
    }
}

} // namespace
} // namespace tivora::platform::date
