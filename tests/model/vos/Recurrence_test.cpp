/*
 * Checks recurrence rules from several sides: their English text, their dates, copies and
 * differences, the field table that fills and reads them by column name, and the way from an
 * editor's option to a rule and back. Days are written as midnight UTC, and most rules are built
 * from a short spec, so a case names only what sets it apart. Two tests depend on their
 * surroundings: one switches the time zone for each round of a loop, the other sets the current
 * time through a run loop that must exist before the rule is filled.
 */
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/Recurrence.h"
#include "model/vos/RecurrenceDate.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/TimeZone.h"

namespace tivora::model {
namespace {
using namespace std::chrono;
using platform::date::TimePoint;
using platform::fields::Value;
using Days = std::vector<TimePoint>;

// Midnight UTC of the given day, in the milliseconds that the rules work with. The day isn't
// checked against the month: on(2025, 2, 30) would quietly give March 2.
TimePoint on(int y, unsigned m, unsigned d)
{
    return time_point_cast<milliseconds>(sys_days{year{y} / month{m} / day{d}});
}

// What a case says about its rule; fields not named keep the values given here. Designated
// initializers must follow the order of declaration, so moving a field breaks the cases that name
// it along with others.
struct RuleSpec
{
    const char* frequency = nullptr;
    int interval = 1;
    const char* days = nullptr;
    std::vector<int> monthDays{};
    std::vector<int> months{};
    platform::date::OptionalDate start{};
    bool onCompletion = false;
};

// Builds a rule through its setters. A null frequency or day text skips the setter, so the rule
// keeps what a new one has, while the interval, the number lists, the start and the flag are set
// in any case. The type is never set here; a test that needs one sets it afterwards.
Recurrence ruleOf(const RuleSpec& spec)
{
    Recurrence rule;
    if (spec.frequency)
        rule.setFrequency(std::string(spec.frequency));
    rule.setInterval(spec.interval);
    if (spec.days)
        rule.setDaysOfWeekString(std::string(spec.days));
    rule.setDaysOfMonth(spec.monthDays);
    rule.setMonthsOfYear(spec.months);
    rule.setStartOn(spec.start);
    rule.setStartOnCompletion(spec.onCompletion);
    return rule;
}

// The rule reads as the user sees it: frequency, days, month days and months, with
// ", " and " and " joins, singular units and the rules dated from completion.
TEST(Recurrence, RuleText)
{
    const TimePoint tuesday = on(2025, 3, 4);
    const TimePoint thursday = on(2025, 3, 6);
    struct Case
    {
        RuleSpec rule;
        const char* text;
    };
    // An interval of 0 reads like 1. A weekly rule without days, or with the whole plain week,
    // names the weekday of its start, and no day at all if it has no start. Month days count from
    // the end when negative, and only then is the word "day" added: {1, -2} gives "the 1st and 2nd
    // last day". A rule dated from completion leaves its days out, and without a frequency the
    // unit is missing too.
    const Case cases[] = {
        {{.frequency = "DAILY"}, "Every day"},
        {{.frequency = "DAILY", .interval = 0}, "Every day"},
        {{.frequency = "DAILY", .interval = 3}, "Every 3 days"},
        {{.frequency = "WEEKLY", .interval = 2}, "Every 2 weeks"},
        {{.frequency = "WEEKLY", .start = tuesday}, "Every week on Tuesday"},
        {{.frequency = "WEEKLY", .interval = 0, .start = tuesday}, "Every week on Tuesday"},
        {{.frequency = "WEEKLY"}, "Every week"},
        {{.frequency = "WEEKLY", .days = "SU,MO,TU,WE,TH,FR,SA", .start = thursday}, "Every week on Thursday"},
        {{.frequency = "WEEKLY", .days = "MO,WE,FR", .start = thursday}, "Every week on Monday, Wednesday and Friday"},
        {{.frequency = "WEEKLY", .interval = 2, .days = "MO,FR"}, "Every 2 weeks on Monday and Friday"},
        {{.frequency = "MONTHLY", .days = "TU:2"}, "Every month on the 2nd Tuesday"},
        {{.frequency = "MONTHLY", .interval = 3, .days = "FR:-1"}, "Every 3 months on the last Friday"},
        {{.frequency = "MONTHLY", .monthDays = {15}}, "Every month on the 15th"},
        {{.frequency = "MONTHLY", .monthDays = {1, 15}}, "Every month on the 1st and 15th"},
        {{.frequency = "MONTHLY", .monthDays = {1, 22, 23}}, "Every month on the 1st, 22nd and 23rd"},
        {{.frequency = "MONTHLY", .monthDays = {11, 12, 13, 21, 31}},
         "Every month on the 11th, 12th, 13th, 21st and 31st"},
        {{.frequency = "MONTHLY", .monthDays = {-1}}, "Every month on the last day"},
        {{.frequency = "MONTHLY", .monthDays = {1, -2}}, "Every month on the 1st and 2nd last day"},
        {{.frequency = "MONTHLY", .months = {}}, "Every month"},
        {{.frequency = "YEARLY", .months = {12}}, "Every year in December"},
        {{.frequency = "YEARLY", .monthDays = {4}, .months = {7}}, "Every year on the 4th in July"},
        {{.frequency = "YEARLY", .interval = 2, .months = {3, 6, 9}}, "Every 2 years in March, June and September"},
        {{.frequency = "DAILY", .onCompletion = true}, "1 day after completion"},
        {{.frequency = "DAILY", .interval = 4, .onCompletion = true}, "4 days after completion"},
        {{.frequency = "WEEKLY", .interval = 3, .days = "MO", .onCompletion = true}, "3 weeks after completion"},
        {{.frequency = "MONTHLY", .interval = 2, .onCompletion = true}, "2 months after completion"},
        {{.frequency = "YEARLY", .onCompletion = true}, "1 year after completion"},
        {{.interval = 2, .onCompletion = true}, "2 after completion"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ruleOf(c.rule).toString(), c.text);
}

// Differences name the fields the change log records and the occurrence reset looks
// at; a start added or removed is no change of the rule.
TEST(Recurrence, DifferencesFromAnOlderCopy)
{
    Recurrence older = ruleOf({.frequency = "WEEKLY", .days = "MO", .start = on(2025, 3, 3)});
    older.setMaxDateAdded(on(2025, 9, 1));

    // maxDateAdded counts as a difference whether it moves to another date or is cleared, unlike
    // the start below, where a date against none is no difference.
    Recurrence onlyFilled = older;
    onlyFilled.setMaxDateAdded(on(2026, 3, 1));
    EXPECT_EQ(onlyFilled.getDifferences(older), std::vector<std::string>{"maxDateAdded"});

    Recurrence unfilled = older;
    unfilled.setMaxDateAdded(std::nullopt);
    EXPECT_EQ(unfilled.getDifferences(older), std::vector<std::string>{"maxDateAdded"});

    Recurrence withoutStart = older;
    withoutStart.setStartOn(std::nullopt);
    EXPECT_TRUE(older.getDifferences(withoutStart).empty());
    EXPECT_TRUE(withoutStart.getDifferences(older).empty());

    // Two of these changes must not show up: lastOccurrenceAdded and daysOfMonth are set to new
    // values but are not among the expected names. The start does show here, because both rules
    // have one and the dates differ.
    Recurrence changed = older;
    changed.setType(std::string("WEEKLY"));
    changed.setFrequency(std::string("MONTHLY"));
    changed.setInterval(2);
    changed.setEndOnCount(5);
    changed.setDaysOfWeekString(std::string("TU:2"));
    changed.setStartOnCompletion(true);
    changed.setStartOn(on(2025, 3, 11));
    changed.setLastOccurrenceAdded(on(2025, 4, 1));
    changed.setDaysOfMonth({15});
    EXPECT_EQ(changed.getDifferences(older),
              (std::vector<std::string>{"type", "frequency", "interval", "endOnCount", "daysOfWeekString",
                                        "startOnCompletion", "startOn"}));
    // Each reported name must also work as a key for readProperty, so that a caller can look up
    // the value behind a difference.
    for (const std::string& name : changed.getDifferences(older))
        EXPECT_TRUE(changed.readProperty(name).has_value()) << name;

    EXPECT_TRUE(changed.getDifferences(RecurrenceDate()).empty());
}

// A copied rule owns its lists: a change through one task's rule never shows in
// another's, and the change is seen as a difference.
TEST(Recurrence, CopiesOwnTheirLists)
{
    Recurrence original = ruleOf({.frequency = "WEEKLY", .days = "MO,WE", .monthDays = {1}});
    original.setTaskId(std::string("task-1"));

    // Copies are made in both ways, by constructor and by copyFrom, and each is then changed in a
    // different list. If either shared its lists with the original, one of the two checks on the
    // original would fail.
    Recurrence copy(original);
    Recurrence assigned;
    assigned.copyFrom(original);
    EXPECT_EQ(copy.taskId(), "task-1");
    EXPECT_EQ(assigned.daysOfWeekString(), "MO,WE");

    copy.setDaysOfWeekString(std::string("MO,WE,FR"));
    assigned.setDaysOfMonthString(std::string("1,15"));
    EXPECT_EQ(original.daysOfWeekString(), "MO,WE");
    EXPECT_EQ(original.daysOfMonth(), std::vector<int>{1});
    EXPECT_EQ(copy.getDifferences(original), std::vector<std::string>{"daysOfWeekString"});
}

// A row of the rule queries fills the rule by column name, lists under their
// *String names; none or empty texts leave lists as they are.
TEST(Recurrence, FilledFromARow)
{
    // The map hands the columns over sorted by name, not in the order written here, so the result
    // can't rest on the order of a query's columns. In "3, 6,x,9" the blank is skipped and the
    // entry that is no number is dropped, which leaves 3, 6 and 9.
    const std::map<std::string, Value> row = {
        {"taskId", std::string("task-1")},
        {"userId", std::string("user-1")},
        {"type", std::string("MONTHLY_BY_DAY")},
        {"frequency", std::string("MONTHLY")},
        {"interval", std::int64_t{2}},
        {"startOn", platform::date::toMs(on(2025, 1, 14))},
        {"endOn", Value{}},
        {"startOnCompletion", std::int64_t{0}},
        {"daysOfWeekString", std::string("TU:2,FR:-1")},
        {"daysOfMonthString", std::string("1,15,-1")},
        {"daysOfYearString", std::string("")},
        {"weeksOfYearString", Value{}},
        {"monthsOfYearString", std::string("3, 6,x,9")},
        {"positionsString", std::string("-1")},
    };
    Recurrence rule;
    // These two lists are filled beforehand because their columns hold an empty text and none:
    // only a list with something in it can show that it was left alone.
    rule.setDaysOfYear({100});
    rule.setWeeksOfYear({10});
    for (const auto& [column, value] : row)
        EXPECT_TRUE(Recurrence::fields().set(rule, column, value)) << column;

    // The rule has no identifier column of its own in this row; its id is the task's.
    EXPECT_EQ(rule.id(), "task-1");
    EXPECT_EQ(rule.interval(), 2);
    EXPECT_EQ(rule.startOn(), on(2025, 1, 14));
    EXPECT_FALSE(rule.endOn().has_value());
    EXPECT_EQ(rule.daysOfWeek().entries, (std::vector<DayOfWeek>{DayOfWeek(2, 2), DayOfWeek(5, -1)}));
    EXPECT_EQ(rule.daysOfMonth(), (std::vector<int>{1, 15, -1}));
    EXPECT_EQ(rule.daysOfYear(), std::vector<int>{100});
    EXPECT_EQ(rule.weeksOfYear(), std::vector<int>{10});
    EXPECT_EQ(rule.monthsOfYear(), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(rule.positions(), std::vector<int>{-1});
}

// Setting the day list from text replaces it, as every other list text does.
TEST(Recurrence, DayListTextReplacesTheList)
{
    Recurrence rule = ruleOf({.days = "MO,WE"});
    rule.setDaysOfWeekString(std::string("FR"));
    EXPECT_EQ(rule.daysOfWeekString(), "FR");
    // Neither none nor an empty text clears the list, so this setter can replace days but not
    // remove them all.
    rule.setDaysOfWeekString(std::nullopt);
    rule.setDaysOfWeekString(std::string());
    EXPECT_EQ(rule.daysOfWeekString(), "FR");
}

// The same table binds the columns of `recurrence`: lists as comma text, the flag
// as 0 or 1, dates as milliseconds; the record for the service leaves out the lists
// but keeps the day list's text.
TEST(Recurrence, ColumnValuesAndRecordFields)
{
    Recurrence rule = ruleOf({.frequency = "MONTHLY",
                              .days = "TU:2",
                              .monthDays = {1, 15, -1},
                              .start = on(2025, 1, 14),
                              .onCompletion = true});
    const auto& table = Recurrence::fields();
    // A list gives the same kind of text under its own name as it takes under its *String name. An
    // empty list reads as an empty text, whereas an unset date reads as none.
    EXPECT_EQ(table.get(rule, "daysOfMonth"), Value{std::string("1,15,-1")});
    EXPECT_EQ(table.get(rule, "daysOfWeek"), Value{std::string("TU:2")});
    EXPECT_EQ(table.get(rule, "monthsOfYear"), Value{std::string()});
    EXPECT_EQ(table.get(rule, "startOnCompletion"), Value{std::int64_t{1}});
    EXPECT_EQ(table.get(rule, "startOn"), Value{platform::date::toMs(on(2025, 1, 14))});
    EXPECT_EQ(table.get(rule, "endOn"), Value{});

    // The names come in the order of the table, and the whole list is compared. A new field of the
    // table therefore fails this check until it is added here or counted as transient.
    std::vector<std::string> record;
    for (const auto& field : table.fields())
        if (!Recurrence::isTransient(field.name))
            record.push_back(field.name);
    EXPECT_EQ(record, (std::vector<std::string>{"taskId",
                                                "userId",
                                                "lastModifiedOn",
                                                "type",
                                                "frequency",
                                                "interval",
                                                "startOn",
                                                "endOn",
                                                "endOnCount",
                                                "nextSchedule",
                                                "startOnCompletion",
                                                "maxDateAdded",
                                                "lastOccurrenceAdded",
                                                "currentCount",
                                                "version",
                                                "daysOfWeekString",
                                                "daysOfMonthString",
                                                "daysOfYearString",
                                                "weeksOfYearString",
                                                "monthsOfYearString",
                                                "positionsString"}));
    EXPECT_EQ(rule.entityType(), "RECURRENCE");
}

// A NULL interval column reads 0; the rule still steps one period at a time.
TEST(Recurrence, NullIntervalStepsEveryPeriod)
{
    // The interval is overwritten through the table, as a row would do it. A step of 0 days would
    // never leave March 1; the three dates show a step of one day, with both ends of the range
    // included.
    Recurrence rule = ruleOf({.frequency = "DAILY", .start = on(2025, 3, 1)});
    Recurrence::fields().set(rule, "interval", Value{});
    EXPECT_EQ(rule.interval(), 0);
    EXPECT_EQ(rule.getOccurenceDates(on(2025, 3, 1), on(2025, 3, 3)),
              (Days{on(2025, 3, 1), on(2025, 3, 2), on(2025, 3, 3)}));
}

// The first occurrence counts periods from the day asked about; the dates of the
// series count them from its start.
TEST(Recurrence, FirstOccurrenceAndSeriesDates)
{
    // March 5, 2025 is a Wednesday, so the first Monday from there is the 10th.
    Recurrence weekly = ruleOf({.frequency = "WEEKLY", .days = "MO", .start = on(2025, 3, 5)});
    EXPECT_EQ(weekly.getFirstOccurence(on(2025, 3, 5)), on(2025, 3, 10));

    // The series from March 5 runs 5, 19, April 2. Asked for the first occurrence from March 12,
    // the rule still answers the 12th, which is not in that series, because it counts from the day
    // asked about. The range from March 6 keeps to the series and gives the 19th and April 2.
    Recurrence everyOtherWeek = ruleOf({.frequency = "WEEKLY", .interval = 2, .start = on(2025, 3, 5)});
    EXPECT_EQ(everyOtherWeek.getFirstOccurence(on(2025, 3, 12)), on(2025, 3, 12));
    EXPECT_EQ(everyOtherWeek.getOccurenceDates(on(2025, 3, 6), on(2025, 4, 2)),
              (Days{on(2025, 3, 19), on(2025, 4, 2)}));

    // The end on March 9 lies before the first Monday, the 10th, so there is no occurrence at all.
    Recurrence ended = weekly;
    ended.setEndOn(on(2025, 3, 9));
    EXPECT_FALSE(ended.getFirstOccurence(on(2025, 3, 5)).has_value());

    Recurrence unstarted = ruleOf({.frequency = "DAILY"});
    EXPECT_TRUE(unstarted.getOccurenceDates(on(2025, 3, 1), on(2025, 3, 31)).empty());

    // The date after a completion: from the day after the start, one date.
    Recurrence onCompletion =
        ruleOf({.frequency = "DAILY", .interval = 3, .start = on(2025, 3, 5), .onCompletion = true});
    // Three days after the start on March 5 is the 8th. The range has no end date here, so the
    // count of 1 bounds the result.
    EXPECT_EQ(onCompletion.getOccurenceDates(on(2025, 3, 6), std::nullopt, 1), Days{on(2025, 3, 8)});
}

// The rule's dates and text are the same whatever the device's time zone; the local
// start reads and writes the start's calendar day.
TEST(Recurrence, SameInEveryTimeZone)
{
    Recurrence rule = ruleOf({.frequency = "MONTHLY", .days = "FR:-1", .start = on(2025, 1, 1)});
    const Days expected{on(2025, 1, 31), on(2025, 2, 28), on(2025, 3, 28), on(2025, 4, 25)};
    // In these POSIX names the sign is reversed: "JST-9" is nine hours ahead of UTC and "PST8PDT"
    // eight behind. West of UTC a start at midnight UTC still falls on the evening before, so a
    // rule that read its days in local time would name the wrong weekday there.
    for (const char* zone : {"UTC0", "JST-9", "PST8PDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
        test::ScopedTimeZone scoped(zone);
        EXPECT_EQ(rule.getOccurenceDates(on(2025, 1, 1), on(2025, 4, 30)), expected) << zone;
        EXPECT_EQ(ruleOf({.frequency = "WEEKLY", .start = on(2025, 3, 30)}).toString(), "Every week on Sunday") << zone;

        Recurrence local;
        // March 30 and October 26, 2025 are the days on which the Central European zone changes
        // its clocks, so the conversions are tried where a local day isn't 24 hours long.
        local.setStartOn(on(2025, 3, 30));
        auto fields = platform::date::localFields(*local.localStartOn());
        EXPECT_EQ(fields.day, 30) << zone;
        EXPECT_EQ(fields.hour, 0) << zone;
        // The time of day is dropped and the local day kept: 23:30 on October 26 in the Pacific
        // zone is already the 27th in UTC, yet the start must become the 26th.
        local.setLocalStartOn(platform::date::fromLocalFields({2025, 10, 26, 23, 30}));
        EXPECT_EQ(local.startOn(), on(2025, 10, 26)) << zone;
        local.setLocalStartOn(std::nullopt);
        EXPECT_FALSE(local.startOn().has_value());
    }
}

// An editor's choice fills the rule: a whole week becomes daily, a single weekday
// dates the start, day lists are taken over, and multiple kinds at interval 1 read
// as the plain kind.
TEST(Recurrence, PopulatedFromOptions)
{
    // Makes an option that starts on March 5, 2025, a Wednesday. Null days leave the option
    // without a day list, which is not the same as an empty one.
    auto option = [](const char* type, int interval, const char* days, bool onCompletion = false) {
        RecurringOption o;
        o.setType(std::string(type));
        o.setInterval(interval);
        if (days) {
            DayOfWeekList list;
            list.initFromString(days);
            o.setDays(list);
        }
        o.setStartOnCompletion(onCompletion);
        o.setStartOnDate(on(2025, 3, 5));
        return o;
    };
    struct Case
    {
        RecurringOption option;
        const char* type;
        const char* frequency;
        int interval;
        const char* days;
        platform::date::OptionalDate start;
    };
    const TimePoint wednesday = on(2025, 3, 5);
    // The whole week turns into a daily rule at interval 1, whatever interval was chosen. The
    // single Friday moves the start from Wednesday the 5th to the 7th. The interval of a choice
    // made by days is not taken over, while YEARLY keeps its 5. WEEKLY_MULTIPLE at interval 1
    // becomes WEEKLY, but keeps its kind when dated from completion.
    const Case cases[] = {
        {option("WEEKLY_DAY_OF_WEEK", 3, "SU,MO,TU,WE,TH,FR,SA"), "DAILY", "DAILY", 1, "SA", wednesday},
        {option("WEEKLY_DAY_OF_WEEK", 3, "FR"), "WEEKLY", "WEEKLY", 1, "SA", on(2025, 3, 7)},
        {option("WEEKLY_DAY_OF_WEEK", 1, "FR:2"), "WEEKLY", "WEEKLY", 1, "SA", std::nullopt},
        {option("WEEKLY_DAY_OF_WEEK", 2, "MO,WE"), "WEEKLY_DAY_OF_WEEK", "WEEKLY", 1, "MO,WE", wednesday},
        {option("MONTHLY_BY_DAY", 4, "TU:2"), "MONTHLY_BY_DAY", "MONTHLY", 1, "TU:2", wednesday},
        {option("WEEKLY_MULTIPLE", 1, nullptr), "WEEKLY", "WEEKLY", 1, "SA", wednesday},
        {option("WEEKLY_MULTIPLE", 1, nullptr, true), "WEEKLY_MULTIPLE", "WEEKLY", 1, "SA", wednesday},
        {option("MONTHLY_MULTIPLE", 2, nullptr), "MONTHLY_MULTIPLE", "MONTHLY", 2, "SA", wednesday},
        {option("YEARLY", 5, nullptr), "YEARLY", "YEARLY", 5, "SA", wednesday},
        {option("NONE", 1, nullptr), "NONE", "", 1, "SA", wednesday},
    };
    for (const Case& c : cases) {
        // The rule is filled with other values first, so each case shows what is replaced and what
        // stays: the interval 7 and the January start never survive, while "SA" does wherever the
        // option's days are not taken over.
        Recurrence rule = ruleOf({.interval = 7, .days = "SA", .start = on(2025, 1, 1)});
        rule.populateFromOptions(c.option);
        EXPECT_EQ(rule.type(), c.type) << *c.option.type();
        EXPECT_EQ(rule.frequency(), c.frequency) << *c.option.type();
        EXPECT_EQ(rule.interval(), c.interval) << *c.option.type();
        EXPECT_EQ(rule.daysOfWeekString(), c.days) << *c.option.type();
        EXPECT_EQ(rule.startOn(), c.start) << *c.option.type();
        EXPECT_EQ(rule.startOnCompletion(), c.option.startOnCompletion()) << *c.option.type();
    }
}

// A single weekday without any start is dated from today.
TEST(Recurrence, SingleWeekdayWithoutStartCountsFromToday)
{
    // Sets the current time to noon on Wednesday, March 5, and must stand before the rule is
    // filled. The option has no start, so the first Monday is sought from that day and is the
    // 10th.
    platform::loop::ManualRunLoop loop(on(2025, 3, 5) + hours{12});
    RecurringOption option;
    option.setType(std::string("WEEKLY_DAY_OF_WEEK"));
    option.setDays(DayOfWeekList({DayOfWeek(DayOfWeek::MONDAY_NUMBER)}));
    Recurrence rule;
    rule.populateFromOptions(option);
    EXPECT_EQ(rule.startOn(), on(2025, 3, 10));
}

// The rule described as a choice: its days, or the start's weekday with its place
// in the month when it has none.
TEST(Recurrence, DescribedAsOptions)
{
    struct Case
    {
        unsigned startDay;
        int weekday;
        int offset;
    };
    // The place in the month is the number of sevens begun: the 7th is still in the first, the 8th
    // opens the second, and the 29th gives (29 - 1) / 7 + 1 = 5. Weekdays count from Sunday as 0,
    // so 5 is Friday.
    const Case cases[] = {{7, 5, 1}, {8, 6, 2}, {14, 5, 2}, {15, 6, 3}, {29, 6, 5}};
    for (const Case& c : cases) {
        // The interval of 0 must come out as 1, and since the rule was given no type the option
        // reads "NONE".
        Recurrence rule = ruleOf({.frequency = "MONTHLY", .interval = 0, .start = on(2025, 3, c.startDay)});
        RecurringOption option = rule.getAsOptions();
        // This one has to stop the test on failure, because the next line reads through the
        // optional.
        ASSERT_TRUE(option.days().has_value());
        EXPECT_EQ(option.days()->entries, std::vector<DayOfWeek>{DayOfWeek(c.weekday, c.offset)}) << c.startDay;
        EXPECT_EQ(option.interval(), 1);
        EXPECT_EQ(option.type(), "NONE");
        EXPECT_EQ(option.startOnDate(), on(2025, 3, c.startDay));
    }

    // Days of its own are handed on as they are and need no start, so the option's start date
    // stays unset as well.
    Recurrence withDays = ruleOf({.frequency = "WEEKLY", .interval = 2, .days = "MO,FR", .onCompletion = true});
    withDays.setType(std::string("WEEKLY_DAY_OF_WEEK"));
    RecurringOption option = withDays.getAsOptions();
    EXPECT_EQ(option.type(), "WEEKLY_DAY_OF_WEEK");
    EXPECT_EQ(option.interval(), 2);
    EXPECT_EQ(option.days()->shortLabel(), "MO,FR");
    EXPECT_TRUE(option.startOnCompletion());
    EXPECT_FALSE(option.startOnDate().has_value());
}

} // namespace
} // namespace tivora::model
