#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/TasksManagerFixture.h"
#include "events/TaskCollectionEvent.h"
#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"
#include "support/TimeZone.h"

namespace tivora::business {
namespace {

using events::TaskCollectionEvent;
using model::Recurrence;
using testing::TasksManagerFixture;
namespace date = platform::date;
using Days = std::vector<date::TimePoint>;

date::TimePoint utcDay(int year, int month, int dayOfMonth)
{
    return date::fromUtcFields({.year = year, .month = month, .day = dayOfMonth});
}

// "2026-03-06" for each day, to read a failure by.
std::vector<std::string> texts(const Days& days)
{
    std::vector<std::string> out;
    for (auto day : days)
        out.push_back(date::toIsoUtc(day).substr(0, 10));
    return out;
}

// One repeating rule of the table: its by-lists as the rule's stored texts ("" for
// none) and the day of 2026 its series starts on.
struct RuleCase
{
    const char* id;
    const char* frequency;
    int interval;
    const char* daysOfWeek;
    const char* daysOfMonth;
    const char* monthsOfYear;
    const char* positions;
    int startMonth;
    int startDay;

    Recurrence rule() const
    {
        Recurrence rule;
        rule.setType(std::string(frequency));
        rule.setFrequency(std::string(frequency));
        rule.setInterval(interval);
        rule.setDaysOfWeekString(std::string(daysOfWeek));
        rule.setDaysOfMonthString(std::string(daysOfMonth));
        rule.setMonthsOfYearString(std::string(monthsOfYear));
        rule.setPositionsString(std::string(positions));
        rule.setStartOn(utcDay(2026, startMonth, startDay));
        return rule;
    }
};

// 2 March 2026 is a Monday. Each rule has several dates in one period, or periods far
// apart, so that the end of a fill can fall between two dates of one period.
const RuleCase RULES[] = {
    {"weekly-from-monday", "WEEKLY", 1, "MO,WE,FR", "", "", "", 3, 2},
    {"weekly-from-wednesday", "WEEKLY", 1, "MO,WE,FR", "", "", "", 3, 4},
    {"every-second-week", "WEEKLY", 2, "TU,TH", "", "", "", 3, 3},
    {"first-and-fifteenth", "MONTHLY", 1, "", "1,15", "", "", 3, 1},
    // The first day of each weekday with the last Friday, of which the first and the
    // last are kept: the 1st and the last Friday of every month.
    {"first-and-last-friday", "MONTHLY", 1, "SU:1,MO:1,TU:1,WE:1,TH:1,FR:1,SA:1,FR:-1", "", "", "1,-1", 3, 1},
    {"march-and-september", "YEARLY", 1, "", "", "3,9", "", 3, 10},
    // Six months after each date hold none: the fill must still reach the next one.
    {"every-eight-months", "MONTHLY", 8, "", "", "", "", 3, 20},
};

// Dates written ahead, top-up after top-up, are one walk of the rule from its series
// start: no date is missing where one fill ended and the next began, and none comes
// twice. Run in a zone east and one west of UTC too, where a fill's six months end a
// day early.
class FillAheadSeamsTest : public TasksManagerFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    // A master of `rule` saved through the tasks manager, prepared as a new master is.
    void addMaster(const RuleCase& c)
    {
        auto master = newTask(c.id);
        master->setId(std::string(c.id));
        master->setRecurrence(std::make_unique<Recurrence>(c.rule()));
        manager().makeRepeating(*master);
        save(master);
    }
    Days rows(const std::string& id)
    {
        Days out;
        for (const auto& text : column("SELECT occurrenceDate FROM recurrence_date WHERE taskId = :id ORDER BY "
                                       "occurrenceDate",
                                       {{"id", id}}))
            out.push_back(date::fromMs(std::stoll(text)));
        return out;
    }
    date::TimePoint maxDateAdded(const std::string& id)
    {
        return date::fromMs(
            std::stoll(column("SELECT maxDateAdded FROM recurrence WHERE taskId = :id", {{"id", id}}).at(0)));
    }
    // The day change's request to write dates ahead, at 10:00 local time on a day.
    void topUpOn(int year, int month, int dayOfMonth)
    {
        loop.setWallClock(date::fromLocalFields({.year = year, .month = month, .day = dayOfMonth, .hour = 10}));
        dispatch(TaskCollectionEvent(TaskCollectionEvent::PROCESS_REPEATING_DATES));
    }

    test::ScopedTimeZone zone{GetParam()};
};

TEST_P(FillAheadSeamsTest, TopUpsWriteOneUninterruptedWalk)
{
    // given the masters, made on 1 March 2026
    loop.setWallClock(date::fromLocalFields({.year = 2026, .month = 3, .day = 1, .hour = 10}));
    for (const auto& c : RULES)
        addMaster(c);
    struct Moment
    {
        int year;
        int month;
        int day;
    };
    const Moment topUps[] = {{2026, 3, 1}, {2026, 8, 1}, {2027, 1, 1}};
    for (const auto& moment : topUps) {
        std::vector<date::TimePoint> before;
        for (const auto& c : RULES)
            before.push_back(maxDateAdded(c.id));
        // when the dates are topped up
        topUpOn(moment.year, moment.month, moment.day);
        // then
        for (std::size_t i = 0; i < std::size(RULES); ++i) {
            const RuleCase& c = RULES[i];
            SCOPED_TRACE(std::string(c.id) + " topped up on " + std::to_string(moment.year) + "-" +
                         std::to_string(moment.month));
            const Recurrence rule = c.rule();
            const date::TimePoint last = maxDateAdded(c.id);
            ASSERT_GT(last, before[i]) << "the top-up wrote nothing";
            const Days written = rows(c.id);
            ASSERT_FALSE(written.empty());
            EXPECT_EQ(written.back(), last);
            // Each date of one walk from the series start up to the end of this fill's
            // six months (or up to the one date written past them), once.
            const date::TimePoint horizon = date::startOfLocalDay(date::addMonths(before[i], 6));
            EXPECT_EQ(texts(written), texts(rule.getOccurenceDates(*rule.startOn(), std::max(horizon, last))));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, FillAheadSeamsTest, ::testing::Values("UTC0", "JST-9", "PST8PDT,M3.2.0,M11.1.0"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 3);
                         });

// A fill that starts inside a period keeps that period's later dates and never the last
// date already written; six months without a date give the next one, however far on.
TEST(FillAheadStart, FirstDatesAfterTheLastOneWritten)
{
    struct Case
    {
        RuleCase rule;
        date::TimePoint maxDateAdded;
        Days first;
        // The next date alone, written past six months that hold none.
        bool onlyThese = false;
    };
    const Case cases[] = {
        {RULES[0], utcDay(2026, 3, 4), {utcDay(2026, 3, 6), utcDay(2026, 3, 9)}},
        {RULES[1], utcDay(2026, 3, 4), {utcDay(2026, 3, 6), utcDay(2026, 3, 9)}},
        {RULES[2], utcDay(2026, 3, 3), {utcDay(2026, 3, 5), utcDay(2026, 3, 17)}},
        {RULES[3], utcDay(2026, 4, 1), {utcDay(2026, 4, 15), utcDay(2026, 5, 1)}},
        {RULES[4], utcDay(2026, 4, 1), {utcDay(2026, 4, 24), utcDay(2026, 5, 1)}},
        {RULES[5], utcDay(2026, 3, 10), {utcDay(2026, 9, 10)}, true},
        {RULES[6], utcDay(2026, 3, 20), {utcDay(2026, 11, 20)}, true},
    };
    for (const char* zoneName : {"UTC0", "JST-9", "PST8PDT,M3.2.0,M11.1.0"}) {
        test::ScopedTimeZone zone(zoneName);
        platform::events::EventDispatcher dispatcher;
        TasksManager manager(dispatcher);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.rule.id) + " in " + zoneName);
            auto rule = std::make_shared<Recurrence>(c.rule.rule());
            rule->setTaskId(std::string(c.rule.id));
            rule->setMaxDateAdded(c.maxDateAdded);
            const auto items = manager.createRepeatingDates({rule});
            ASSERT_EQ(items.size(), 1u);
            ASSERT_GE(items[0].dates.size(), c.first.size());
            if (c.onlyThese) {
                EXPECT_EQ(items[0].dates.size(), c.first.size());
            }
            EXPECT_EQ(texts(Days(items[0].dates.begin(), items[0].dates.begin() + c.first.size())), texts(c.first));
        }
    }
}

} // namespace
} // namespace tivora::business
