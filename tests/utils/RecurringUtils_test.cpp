/*
 * Checks which days a repeat rule yields by comparing getDates and getDatesAfter with day lists
 * worked out by hand. Most tests are tables whose rows pair a rule with a series start, a window
 * and a limit, and the result must match in days, order and repeats. The two methods treat the
 * period that holds their starting day differently, so one test cuts a walk day by day, joins a
 * part from each method and expects the uncut walk back. The rest cover rules that never match,
 * intervals below 1, walks that nothing ends and window ends that aren't midnight UTC.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/DayOfWeekList.h"
#include "utils/RecurringUtils.h"

namespace tivora::utils {
namespace {
using namespace std::chrono;
using platform::date::OptionalDate;
using platform::date::TimePoint;
using Days = std::vector<TimePoint>;

// Nothing checks the date: chrono turns on(2025, 2, 30) into 2 March, so a mistyped expectation
// shows up as a wrong day, not as an error.
TimePoint on(int y, unsigned m, unsigned d)
{
    // Widens a count of days to milliseconds since 1970, so 2 January 1970 is 86,400,000. Each
    // value is midnight UTC, which the window-end test relies on when it adds and subtracts hours.
    return time_point_cast<milliseconds>(sys_days{year{y} / month{m} / day{d}});
}

// Uses the model's own text reader, so the rules here depend on it too. Commas separate the
// weekdays, and a number after the colon picks one occurrence: "TU:2" is the second Tuesday of a
// month, "FR:-1" the last Friday.
std::vector<model::DayOfWeek> entries(const char* text)
{
    model::DayOfWeekList list;
    list.initFromString(text);
    return list.entries;
}

// One getDates call and its answer. Rows are filled by position, and seriesStart and from share a
// type, so swapping them compiles and quietly tests something else.
struct Walk
{
    const char* name;
    // Rows name the rule's fields with designated initializers, which must follow the order in
    // which RecurringUtils declares them.
    RecurringUtils rule;
    // Anchors the steps: every 3 days from 5 March gives 8 March, even when the window opens on
    // the 6th.
    TimePoint seriesStart;
    // A period dated before this day is skipped whole. With a weekly series from Wednesday 5 March
    // and a window from the 6th, Friday the 7th is left out as well.
    TimePoint from;
    // Inclusive: a matching day equal to it is still returned. Without a value, something else has
    // to end the walk.
    OptionalDate to;
    // 0 sets no limit. The limit is tested between periods, so 1 can still return three days of
    // one week.
    int maxCount;
    Days expected;
};

// EXPECT rather than ASSERT lets the remaining rows run after a failure. They all fail at the same
// source position, so the name is what tells them apart.
void expectWalks(const std::vector<Walk>& walks)
{
    for (const Walk& walk : walks)
        EXPECT_EQ(walk.rule.getDates(walk.seriesStart, walk.from, walk.to, walk.maxCount), walk.expected) << walk.name;
}

// The calendar's hard cases over 2025, 2026 and 2027, common years whose 1 January
// falls on a Wednesday, a Thursday and a Friday.
TEST(RecurringUtils, WorkedCalendarCases)
{
    // Several rules starting here don't match 1 January, and their first expected day comes later:
    // the series start is not a date of its own accord.
    const TimePoint jan1 = on(2025, 1, 1);
    // In March 2025 the last Tuesday is the 25th and the last Monday the 31st, so set position -1
    // picks the 31st. Monday 3 March lies before its series start and doesn't use up the count of
    // 1, which goes to the 10th. The week-number row keeps the weekday of each year's own period
    // date: 1 January is a Wednesday in 2025 and a Thursday in 2026, and so is 31 December.
    expectWalks({
        {"monthly from the 31st clamps and comes back",
         {.frequency = "MONTHLY"},
         on(2025, 1, 31),
         on(2025, 1, 31),
         on(2025, 6, 30),
         0,
         {on(2025, 1, 31), on(2025, 2, 28), on(2025, 3, 31), on(2025, 4, 30), on(2025, 5, 31), on(2025, 6, 30)}},
        {"second Tuesday",
         {.frequency = "MONTHLY", .dayList = entries("TU:2")},
         on(2025, 1, 14),
         on(2025, 1, 14),
         on(2025, 5, 31),
         0,
         {on(2025, 1, 14), on(2025, 2, 11), on(2025, 3, 11), on(2025, 4, 8), on(2025, 5, 13)}},
        {"last Friday",
         {.frequency = "MONTHLY", .dayList = entries("FR:-1")},
         jan1,
         jan1,
         on(2025, 4, 30),
         0,
         {on(2025, 1, 31), on(2025, 2, 28), on(2025, 3, 28), on(2025, 4, 25)}},
        {"last day of the month",
         {.frequency = "MONTHLY", .monthDayList = {-1}},
         on(2025, 1, 15),
         on(2025, 1, 15),
         on(2025, 5, 31),
         0,
         {on(2025, 1, 31), on(2025, 2, 28), on(2025, 3, 31), on(2025, 4, 30), on(2025, 5, 31)}},
        {"Friday the 13th",
         {.frequency = "MONTHLY", .dayList = entries("FR"), .monthDayList = {13}},
         jan1,
         jan1,
         on(2026, 12, 31),
         0,
         {on(2025, 6, 13), on(2026, 2, 13), on(2026, 3, 13), on(2026, 11, 13)}},
        {"last Monday or Tuesday",
         {.frequency = "MONTHLY", .dayList = entries("MO,TU"), .setPosList = {-1}},
         jan1,
         jan1,
         on(2025, 4, 30),
         0,
         {on(2025, 1, 28), on(2025, 2, 25), on(2025, 3, 31), on(2025, 4, 29)}},
        {"a month day before the series start is dropped",
         {.frequency = "MONTHLY", .monthDayList = {15}},
         on(2025, 1, 20),
         on(2025, 1, 20),
         on(2025, 3, 31),
         0,
         {on(2025, 2, 15), on(2025, 3, 15)}},
        {"weekly window skips the first period whole",
         {.frequency = "WEEKLY", .dayList = entries("MO,WE,FR")},
         on(2025, 3, 5),
         on(2025, 3, 6),
         on(2025, 3, 20),
         0,
         {on(2025, 3, 10), on(2025, 3, 12), on(2025, 3, 14), on(2025, 3, 17), on(2025, 3, 19)}},
        {"maxCount finishes the period in which it is reached",
         {.frequency = "WEEKLY", .dayList = entries("MO,WE,FR")},
         on(2025, 3, 5),
         on(2025, 3, 6),
         std::nullopt,
         1,
         {on(2025, 3, 10), on(2025, 3, 12), on(2025, 3, 14)}},
        {"count 1 from a Wednesday finds the next Monday",
         {.frequency = "WEEKLY", .count = 1, .dayList = entries("MO")},
         on(2025, 3, 5),
         on(2025, 3, 5),
         std::nullopt,
         0,
         {on(2025, 3, 10)}},
        {"every 3 days counted from the series start",
         {.frequency = "DAILY", .interval = 3},
         on(2025, 3, 5),
         on(2025, 3, 6),
         std::nullopt,
         1,
         {on(2025, 3, 8)}},
        {"every 2 days in a window",
         {.frequency = "DAILY", .interval = 2},
         on(2025, 3, 1),
         on(2025, 3, 4),
         on(2025, 3, 10),
         0,
         {on(2025, 3, 5), on(2025, 3, 7), on(2025, 3, 9)}},
        {"until ends before the window does",
         {.frequency = "DAILY", .until = on(2025, 3, 7)},
         on(2025, 3, 5),
         on(2025, 3, 5),
         on(2025, 3, 31),
         0,
         {on(2025, 3, 5), on(2025, 3, 6), on(2025, 3, 7)}},
        {"first and last day of the year",
         {.frequency = "YEARLY", .yearDayList = {1, -1}},
         on(2025, 3, 5),
         on(2025, 3, 5),
         on(2027, 12, 31),
         0,
         {on(2025, 12, 31), on(2026, 1, 1), on(2026, 12, 31), on(2027, 1, 1), on(2027, 12, 31)}},
        {"first and last week keep the weekday",
         {.frequency = "YEARLY", .weekNoList = {1, -1}},
         jan1,
         jan1,
         on(2026, 12, 31),
         0,
         {on(2025, 1, 1), on(2025, 12, 31), on(2026, 1, 1), on(2026, 12, 31)}},
        {"by-month moves the 31st and clamps",
         {.frequency = "YEARLY", .monthList = {2, 3}},
         on(2025, 1, 31),
         on(2025, 1, 31),
         on(2026, 12, 31),
         0,
         {on(2025, 2, 28), on(2025, 3, 31), on(2026, 2, 28), on(2026, 3, 31)}},
        {"a value listed twice gives its day twice",
         {.frequency = "MONTHLY", .monthDayList = {15, 15}},
         jan1,
         jan1,
         on(2025, 3, 31),
         0,
         {on(2025, 1, 15), on(2025, 1, 15), on(2025, 2, 15), on(2025, 2, 15), on(2025, 3, 15), on(2025, 3, 15)}},
    });
}

// Values beyond the calendar are dropped, never rolled into the next month or year,
// and a series on 29 February keeps to 28 February in common years.
TEST(RecurringUtils, ValuesBeyondTheCalendarAreDropped)
{
    const TimePoint jan1 = on(2025, 1, 1);
    // A listed month day must exist, so 31 skips February, April and June, whereas a bare monthly
    // rule clamps its own date. In 2028, 1 January is a Saturday and alone in week 1, so Sunday 31
    // December opens week 54; it is also day 366. Both rows must pass through three empty years to
    // reach it.
    expectWalks({
        {"the 31st only in months that have it",
         {.frequency = "MONTHLY", .monthDayList = {31}},
         jan1,
         jan1,
         on(2025, 6, 30),
         0,
         {on(2025, 1, 31), on(2025, 3, 31), on(2025, 5, 31)}},
        {"year day 366 only in the leap year",
         {.frequency = "YEARLY", .yearDayList = {366}},
         jan1,
         jan1,
         on(2028, 12, 31),
         0,
         {on(2028, 12, 31)}},
        {"week 54 only in the leap year that begins on a Saturday",
         {.frequency = "YEARLY", .dayList = entries("SU"), .weekNoList = {54}},
         jan1,
         jan1,
         on(2028, 12, 31),
         0,
         {on(2028, 12, 31)}},
        {"29 February in common years",
         {.frequency = "YEARLY"},
         on(2024, 2, 29),
         on(2024, 2, 29),
         on(2028, 12, 31),
         0,
         {on(2024, 2, 29), on(2025, 2, 28), on(2026, 2, 28), on(2027, 2, 28), on(2028, 2, 29)}},
    });
}

// Rules that can never yield a day answer with none, whatever ends the walk: a
// count, a window, or nothing at all.
TEST(RecurringUtils, RulesThatNeverMatchEndWithNoDays)
{
    // Two rows lean on this date. It is a Wednesday, so steps of 7 days never meet a Monday, and
    // its year is odd, so steps of two years never meet a leap year.
    const TimePoint start = on(2025, 3, 5);
    struct Case
    {
        const char* name;
        RecurringUtils rule;
    };
    // Each row is just out of reach: a week has one Friday, and a month has at most five Mondays
    // and five Tuesdays, so position 11 is empty. Weekdays 7 and 9 are built directly because the
    // two-letter text can't express them.
    const Case cases[] = {
        {"weekly single day with offset 2", {.frequency = "WEEKLY", .dayList = entries("FR:2")}},
        {"daily with an ordinal weekday", {.frequency = "DAILY", .dayList = entries("MO:2")}},
        {"sixth Monday of a month", {.frequency = "MONTHLY", .dayList = entries("MO:6")}},
        {"set position beyond any period", {.frequency = "MONTHLY", .dayList = entries("MO,TU"), .setPosList = {11}}},
        {"set position 0", {.frequency = "WEEKLY", .setPosList = {0}}},
        {"month day 32", {.frequency = "MONTHLY", .monthDayList = {32, 0, -32}}},
        {"30 February", {.frequency = "YEARLY", .monthDayList = {30, 31}, .monthList = {2}}},
        {"31 April, daily", {.frequency = "DAILY", .monthDayList = {31}, .monthList = {4}}},
        {"year day 367", {.frequency = "YEARLY", .yearDayList = {367, -367}}},
        {"week 55", {.frequency = "YEARLY", .weekNoList = {55, -54}}},
        {"month 13", {.frequency = "YEARLY", .monthList = {13, 0}}},
        {"weekday 7", {.frequency = "MONTHLY", .dayList = {model::DayOfWeek(7)}}},
        {"limiting weekday 9", {.frequency = "MONTHLY", .dayList = {model::DayOfWeek(9)}, .monthDayList = {1}}},
        {"every 7 days from a Wednesday, on Mondays", {.frequency = "DAILY", .interval = 7, .dayList = entries("MO")}},
        {"29 February every other year from a common year",
         {.frequency = "YEARLY", .interval = 2, .monthDayList = {29}, .monthList = {2}}},
        {"unknown frequency", {.frequency = "HOURLY"}},
        {"no frequency", {}},
    };
    for (const Case& c : cases) {
        // The table is const and its rule is used again below, so the count goes on a copy and the
        // other three calls run without one.
        RecurringUtils counted = c.rule;
        counted.count = 1;
        // No day is ever found, so the count is never reached and can't end this walk by itself;
        // the same holds for maxCount below.
        EXPECT_EQ(counted.getDates(start, start), Days{}) << c.name << " with a count";
        EXPECT_EQ(c.rule.getDates(start, start, on(2025, 9, 5)), Days{}) << c.name << " in a window";
        EXPECT_EQ(c.rule.getDates(start, start, std::nullopt, 1), Days{}) << c.name << " with maxCount";
        EXPECT_EQ(c.rule.getDates(start, start), Days{}) << c.name << " with no end";
    }
}

// An interval below 1 (a NULL column reads 0) repeats every period instead of
// never moving on.
TEST(RecurringUtils, IntervalBelowOneCountsAsOne)
{
    // Taken literally, 0 would stay on 5 March and -2 would step back to 19 February. Both must
    // give plain steps of 7 days.
    for (int interval : {0, -2}) {
        RecurringUtils rule{.frequency = "WEEKLY", .interval = interval};
        // The parentheses around the expected Days keep the commas inside its braces from
        // splitting the macro's arguments.
        EXPECT_EQ(rule.getDates(on(2025, 3, 5), on(2025, 3, 5), on(2025, 3, 26)),
                  (Days{on(2025, 3, 5), on(2025, 3, 12), on(2025, 3, 19), on(2025, 3, 26)}))
            << interval;
    }
}

// A walk that nothing ends gives up after its bound of periods with what it found.
TEST(RecurringUtils, WalkWithoutAnyEndStopsAtItsBound)
{
    RecurringUtils rule{.frequency = "DAILY"};
    Days dates = rule.getDates(on(2025, 1, 1), on(2025, 1, 1));
    // A daily rule gives one day per period, so the size equals the number of periods walked.
    // ASSERT stops here on a mismatch, since back() on an empty vector is undefined.
    ASSERT_EQ(dates.size(), static_cast<std::size_t>(RecurringUtils::MAX_PERIODS));
    // The first day is at offset 0, hence the bound minus one.
    EXPECT_EQ(dates.back(), on(2025, 1, 1) + days{RecurringUtils::MAX_PERIODS - 1});
}

// A series that began long ago is walked from its own start: periods keep their
// alignment and the window's dates come out as if every period had been stepped.
TEST(RecurringUtils, OldSeriesKeepItsAlignment)
{
    // From 1 January 2000 to 2 March 2025 is 9192 days, or 3064 steps of 3, so 1 March is not a
    // date. January 2000 to March 2025 is 302 months, an even number, so steps of 2 land on March,
    // May and July. The count of 1 is spent on days inside the window, not on the Mondays since
    // 2000.
    expectWalks({
        {"every 3 days since 2000",
         {.frequency = "DAILY", .interval = 3},
         on(2000, 1, 1),
         on(2025, 3, 1),
         on(2025, 3, 11),
         0,
         {on(2025, 3, 2), on(2025, 3, 5), on(2025, 3, 8), on(2025, 3, 11)}},
        {"monthly on the 31st since 2000",
         {.frequency = "MONTHLY", .interval = 2},
         on(2000, 1, 31),
         on(2025, 2, 1),
         on(2025, 7, 31),
         0,
         {on(2025, 3, 31), on(2025, 5, 31), on(2025, 7, 31)}},
        {"a count from a later window start",
         {.frequency = "WEEKLY", .count = 1, .dayList = entries("MO")},
         on(2000, 1, 5),
         on(2025, 3, 5),
         std::nullopt,
         0,
         {on(2025, 3, 10)}},
    });
}

// Going on after a day keeps the later days of the period that holds it, where the
// window of getDates skips that period whole; the day itself and days before the
// series start stay out.
TEST(RecurringUtils, DatesAfterADayKeepTheRestOfItsPeriod)
{
    struct Case
    {
        const char* name;
        RecurringUtils rule;
        TimePoint seriesStart;
        // Exclusive, and it may lie before the series start: after 1 March, a series from 5 March
        // still yields the 5th itself.
        TimePoint after;
        OptionalDate to;
        // The period that holds the day counts too, so 1 gives only what is left of that week.
        int maxCount;
        Days expected;
    };
    // The week 53 row reaches back furthest: 31 December 2025 belongs to the period dated 1
    // January, so going on after 30 December means reopening a period that began 363 days earlier.
    const Case cases[] = {
        {"the Friday of the week that began on a Wednesday",
         {.frequency = "WEEKLY", .dayList = entries("MO,WE,FR")},
         on(2025, 3, 5),
         on(2025, 3, 5),
         on(2025, 3, 14),
         0,
         {on(2025, 3, 7), on(2025, 3, 10), on(2025, 3, 12), on(2025, 3, 14)}},
        {"the Monday before the series start stays out",
         {.frequency = "WEEKLY", .dayList = entries("MO,WE,FR")},
         on(2025, 3, 5),
         on(2025, 3, 1),
         on(2025, 3, 10),
         0,
         {on(2025, 3, 5), on(2025, 3, 7), on(2025, 3, 10)}},
        {"the 15th of the month whose 1st came last",
         {.frequency = "MONTHLY", .monthDayList = {1, 15}},
         on(2025, 1, 1),
         on(2025, 3, 1),
         on(2025, 4, 15),
         0,
         {on(2025, 3, 15), on(2025, 4, 1), on(2025, 4, 15)}},
        {"the second date of a yearly period",
         {.frequency = "YEARLY", .monthList = {3, 9}},
         on(2025, 3, 10),
         on(2025, 3, 10),
         on(2026, 12, 31),
         0,
         {on(2025, 9, 10), on(2026, 3, 10), on(2026, 9, 10)}},
        {"week 53 of a period dated 1 January",
         {.frequency = "YEARLY", .weekNoList = {1, -1}},
         on(2025, 1, 1),
         on(2025, 12, 30),
         on(2026, 12, 31),
         0,
         {on(2025, 12, 31), on(2026, 1, 1), on(2026, 12, 31)}},
        {"maxCount stops after the period that holds the day",
         {.frequency = "WEEKLY", .dayList = entries("MO,WE,FR")},
         on(2025, 3, 5),
         on(2025, 3, 5),
         std::nullopt,
         1,
         {on(2025, 3, 7)}},
        {"until still ends it",
         {.frequency = "MONTHLY", .until = on(2025, 3, 20), .monthDayList = {1, 15}},
         on(2025, 1, 1),
         on(2025, 3, 1),
         on(2025, 6, 30),
         0,
         {on(2025, 3, 15)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule.getDatesAfter(c.seriesStart, c.after, c.to, c.maxCount), c.expected) << c.name;
}

// Cut anywhere, a walk from the series start goes on after the cut with exactly the
// days it had: none lost where the two parts meet, none twice.
TEST(RecurringUtils, AWalkCutOnAnyDayGoesOnWithoutAGap)
{
    // Cuts over a whole year and a little more meet every kind of seam of these rules.
    const TimePoint start = on(2025, 3, 5);
    // More than a year past the start, so the cuts cross a year's end and also the next 5 March,
    // where the yearly periods turn over.
    const TimePoint lastCut = on(2026, 4, 1);
    // Late enough that each rule still has days to give after the last cut, if only 31 December
    // for the first and last day of the year.
    const TimePoint end = on(2026, 12, 31);
    // Set positions are the delicate seam, as they must be picked from the whole period. In April
    // 2025, positions 1 and -1 of Mondays and Tuesdays are the 1st and the 29th; picking afresh
    // from the days after a cut on the 10th would wrongly add the 14th.
    const RecurringUtils rules[] = {
        {.frequency = "WEEKLY", .dayList = entries("MO,WE,FR")},
        {.frequency = "WEEKLY", .interval = 2, .dayList = entries("TU,TH")},
        {.frequency = "MONTHLY", .monthDayList = {1, 15}},
        {.frequency = "MONTHLY", .dayList = entries("FR:-1,MO:1")},
        {.frequency = "MONTHLY", .dayList = entries("MO,TU"), .setPosList = {1, -1}},
        {.frequency = "YEARLY", .monthList = {3, 9}},
        {.frequency = "YEARLY", .yearDayList = {1, -1}},
        {.frequency = "YEARLY", .weekNoList = {1, -1}},
        {.frequency = "DAILY", .interval = 3},
    };
    for (const RecurringUtils& rule : rules) {
        const Days whole = rule.getDates(start, start, end);
        // Without this, a rule that yields nothing would pass at every cut by comparing empty
        // lists.
        ASSERT_FALSE(whole.empty());
        // Starts a day before the series, where the first part is empty and getDatesAfter has to
        // supply everything, the series start included.
        for (TimePoint cut = start - days{1}; cut <= lastCut; cut += days{1}) {
            // The end is inclusive here and the same day is exclusive in getDatesAfter, so a date
            // on the cut itself comes from this part alone.
            Days joined = rule.getDates(start, start, cut);
            const Days rest = rule.getDatesAfter(start, cut, end);
            joined.insert(joined.end(), rest.begin(), rest.end());
            // ASSERT leaves the test at the first bad cut, since neighbouring cuts would likely
            // repeat the failure. Dividing by one day turns the distance into a plain number, -1
            // for the first cut.
            ASSERT_EQ(joined, whole) << rule.frequency.value_or("") << " cut after " << (cut - start) / days{1};
        }
    }
}

// The window's end is an instant: a local midnight east of UTC lies before that
// day's value, one west of UTC after it.
TEST(RecurringUtils, WindowEndComparesAsAnInstant)
{
    RecurringUtils rule{.frequency = "DAILY"};
    const TimePoint start = on(2025, 3, 8);
    // Midnight on 10 March nine hours east of UTC is 15:00 UTC on the 9th, before the value of the
    // 10th, so that day is left out.
    EXPECT_EQ(rule.getDates(start, start, on(2025, 3, 10) - hours{9}), (Days{on(2025, 3, 8), on(2025, 3, 9)}));
    // Eight hours west, the same midnight is 08:00 UTC on the 10th, which takes in the 10th but
    // not the 11th.
    EXPECT_EQ(rule.getDates(start, start, on(2025, 3, 10) + hours{8}),
              (Days{on(2025, 3, 8), on(2025, 3, 9), on(2025, 3, 10)}));
}

// Only the frequency is set, so this fixes the text of a rule with no other parts.
TEST(RecurringUtils, TextNamesTheFrequency)
{
    EXPECT_EQ((RecurringUtils{.frequency = "WEEKLY"}.toString()), "FREQ=WEEKLY");
}

} // namespace
} // namespace tivora::utils
