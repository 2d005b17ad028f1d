#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "data/Stats.h"
#include "platform/date/LocalCalendar.h"
#include "support/CountersDatabase.h"
#include "support/DatabaseFixture.h"
#include "ui/model/FutureDate.h"

namespace tivora::data {
namespace {

using platform::date::TimePoint;

// What the menu reads of a counter answer: the count of each key, absent for a key
// that did not come; -1 for a key that came as an empty list.
struct Counts
{
    std::optional<std::int64_t> normal;
    std::optional<std::int64_t> alert;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& counts)
{
    auto show = [&out](const std::optional<std::int64_t>& v) {
        if (v)
            out << *v;
        else
            out << "none";
    };
    out << "{normal ";
    show(counts.normal);
    out << ", alert ";
    show(counts.alert);
    return out << "}";
}

std::optional<std::int64_t> countOf(const KeyedResult& result, const std::string& key)
{
    auto entry = result.entries.find(key);
    if (entry == result.entries.end())
        return std::nullopt;
    if (!entry->second || entry->second->empty())
        return -1;
    return platform::fields::toInteger(entry->second->front().at("total"));
}

ui::Section section(const char* id)
{
    return ui::Section(std::string(id));
}

ui::Section futureDay(std::shared_ptr<ui::FutureDate> day)
{
    return ui::Section(std::string("future"), std::move(day));
}

class StatsTest : public test::DatabaseFixture
{
protected:
    Stats& stats()
    {
        if (!stats_)
            stats_ = std::make_unique<Stats>(service());
        return *stats_;
    }

    Counts counts(const ui::Section& target)
    {
        auto answer = test::listen(stats().getTotalsBySection(target));
        settle();
        EXPECT_EQ(answer->count, 1);
        if (!answer->result) {
            ADD_FAILURE() << "no counter answer for " << target.toString();
            return {};
        }
        return {countOf(*answer->result, "normal"), countOf(*answer->result, "alert")};
    }

    // Pins the clock to a local time of day on a local calendar date.
    void pinLocal(int year, int month, int day, int hour, int minute)
    {
        loop.setWallClock(platform::date::fromLocalFields({year, month, day, hour, minute, 0, 0, 0}));
    }

    TimePoint inDays(int days) const { return platform::date::addDays(platform::date::now(), days); }

    std::unique_ptr<Stats> stats_;
};

constexpr std::optional<std::int64_t> NONE = std::nullopt;
constexpr std::int64_t EMPTY = -1;

// The fixture holds one task for each rule of the counters (see its ids); every
// section's answer is compared with the count worked out by hand from the rules.
TEST_F(StatsTest, EverySectionCountsTheFixtureAsTheRulesSay)
{
    // given the fixture around today, at a late hour of the local day
    pinLocal(2025, 3, 12, 23, 40);
    ASSERT_TRUE(test::writeCountersFixture(file, platform::date::todayDayValue()));

    struct Case
    {
        ui::Section target;
        Counts expected;
    };
    const Case cases[] = {
        {section("today"), {6, 4}},   // t01 t02 t04 t05 t06 t13; overdue t01 t02 t06 t13
        {section("next"), {5, NONE}}, // t03 t07 t19 t20 t22
        {section("waiting"), {2, 1}}, // t13 t14 (delayed counts), not the master t23; overdue t13
        {section("future"), {13, 4}}, // dated, marked for today or masters, not delayed
        {futureDay(ui::FutureDate::makePast(platform::date::now())), {4, NONE}},
        {futureDay(ui::FutureDate::makeToday(platform::date::now())), {2, NONE}}, // t04 t05
        {futureDay(ui::FutureDate::makeDay(inDays(1))), {1, NONE}},               // t03
        {futureDay(ui::FutureDate::makeDay(inDays(2))), {1, NONE}},               // t08
        {futureDay(ui::FutureDate::makeDay(inDays(3))), {2, NONE}}, // t22, t15's date; not the done or trashed master
        {futureDay(ui::FutureDate::makeDay(inDays(5))), {1, NONE}}, // t16 once: due that day and a date that day
        {futureDay(ui::FutureDate::makeDay(inDays(6))), {1, NONE}}, // t16 once more: its second date
        {futureDay(ui::FutureDate::makeDay(inDays(7))), {1, NONE}}, // t07
        {section("notifications"), {3, 2}},                         // the error types in either letter case
        {section("inbox"), {2, NONE}},                              // t04 t21, not the master t23
        {section("backburner"), {2, NONE}},                         // t12 t14
        {section("projects"), {6, 1}},     // t01 t03 t07 t12 t15 t19; overdue t01 (t12 is delayed)
        {section("contexts"), {3, 1}},     // t01 t05 t12; overdue t01
        {section("tags"), {5, 2}},         // links of t01 t06 t12 t19 t19; overdue t01 t06
        {section("repeating"), {4, NONE}}, // t15 t16 t17 t23
        {section("archives"), {EMPTY, NONE}},
        {section("trash"), {EMPTY, NONE}},
        {section("search"), {EMPTY, NONE}},
        {section("edit-task"), {EMPTY, NONE}},
    };
    for (const auto& c : cases) {
        // when the menu asks for the section's counter / then it reads the table's numbers
        EXPECT_EQ(counts(c.target), c.expected) << c.target.toString();
    }
}

// An empty task table: sections with an alert count answer both, the others only the
// normal one.
TEST_F(StatsTest, EmptyTablesAnswerZeroUnderTheKeysOfTheSection)
{
    EXPECT_EQ(counts(section("today")), (Counts{0, 0}));
    EXPECT_EQ(counts(section("next")), (Counts{0, NONE}));
    EXPECT_EQ(counts(section("notifications")), (Counts{0, 0}));
}

// Today is the local calendar date, read at each request: late on the 5th it is the
// 5th, just after midnight the 6th, in every zone.
TEST_F(StatsTest, TodayFollowsTheLocalDateAtEachRequest)
{
    // given one task due on the 5th and one due on the 6th
    const auto dayValue = [](int day) { return platform::date::fromUtcFields({2025, 3, day, 0, 0, 0, 0, 0}); };
    exec("INSERT INTO task (id, dueDate) VALUES ('fifth', " + std::to_string(platform::date::toMs(dayValue(5))) +
         "), ('sixth', " + std::to_string(platform::date::toMs(dayValue(6))) + ");");

    // when the counter is asked at 23:30 local time on the 5th, then only the 5th's task is due
    pinLocal(2025, 3, 5, 23, 30);
    EXPECT_EQ(counts(section("today")), (Counts{1, 0}));
    EXPECT_EQ(counts(futureDay(ui::FutureDate::makeToday(platform::date::now()))), (Counts{1, NONE}));

    // when it is asked again at 00:30 on the 6th, then both are due and the 5th's is overdue
    pinLocal(2025, 3, 6, 0, 30);
    EXPECT_EQ(counts(section("today")), (Counts{2, 1}));
    EXPECT_EQ(counts(futureDay(ui::FutureDate::makeToday(platform::date::now()))), (Counts{1, NONE}));
    EXPECT_EQ(counts(futureDay(ui::FutureDate::makeDay(dayValue(5) + std::chrono::hours(12)))), (Counts{1, NONE}));
}

// A database error faults the token once; no partial answer is given.
TEST_F(StatsTest, ADatabaseErrorFaultsTheCounter)
{
    exec("DROP TABLE task;");
    auto answer = test::listen(stats().getTotalsBySection(section("today")));
    settle();
    EXPECT_EQ(answer->count, 1);
    EXPECT_TRUE(answer->fault);
    EXPECT_FALSE(answer->result);
}

// A counter's two numbers describe one moment: a change queued right behind the
// request shows in neither, so the alert count never exceeds the count it belongs to.
TEST_F(StatsTest, BothNumbersOfACounterAreReadBeforeALaterChange)
{
    for (const char* id : {"waiting", "notifications"}) {
        SCOPED_TRACE(id);
        auto answer = test::listen(stats().getTotalsBySection(section(id)));
        service().execute("INSERT INTO task (id, assignedToId, dueDate) VALUES ('late-" + std::string(id) +
                              "', 'someone', " + std::to_string(platform::date::toMs(inDays(-2))) + ")",
                          {});
        service().execute("INSERT INTO notification (id, type, isRead) VALUES ('error-" + std::string(id) +
                              "', 'ERROR_SYNC', 0)",
                          {});
        settle();
        ASSERT_TRUE(answer->result);
        EXPECT_EQ(countOf(*answer->result, "normal"), countOf(*answer->result, "alert"));
    }
}

// A section without a counter still answers in queue order: after what was queued
// before it.
TEST_F(StatsTest, ASectionWithoutACounterAnswersAfterEarlierRequests)
{
    std::vector<std::string> order;
    service().execute("INSERT INTO task (id) VALUES ('t')", {}, [&order](const auto&) { order.push_back("insert"); });
    stats().getTotalsBySection(section("trash")).addResponder([&order](const KeyedResult& result) {
        order.push_back("trash");
        EXPECT_EQ(countOf(result, "normal"), EMPTY);
    });
    settle();
    EXPECT_EQ(order, (std::vector<std::string>{"insert", "trash"}));
}

// The count of every task row and the totals of the projects tasks refer to.
TEST_F(StatsTest, TotalAndProjectStatsCountTheFixture)
{
    pinLocal(2025, 3, 12, 0, 10);
    ASSERT_TRUE(test::writeCountersFixture(file, platform::date::todayDayValue()));

    auto total = test::listen(stats().getTotal());
    auto projects = test::listen(stats().getProjectStats());
    settle();

    ASSERT_TRUE(total->result && *total->result);
    EXPECT_EQ((*total->result)->at(0).at("total"), platform::fields::Value{std::int64_t{24}});
    ASSERT_TRUE(projects->result && *projects->result);
    std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> rows;
    for (const auto& row : **projects->result)
        rows.emplace_back(platform::fields::toText(row.at("id")), platform::fields::toInteger(row.at("totalTasks")),
                          platform::fields::toInteger(row.at("totalAlertTasks")));
    // P1: t01 t03 t07 t12 open; t01 t12 due and t07 scheduled before today. P3's only task
    // is archived; P4 has none. By name, letter case ignored.
    using Row = std::tuple<std::string, std::int64_t, std::int64_t>;
    EXPECT_EQ(rows, (std::vector<Row>{{"P1", 4, 3}, {"P2", 2, 0}, {"P3", 0, 0}}));
}

TEST_F(StatsTest, ProjectStatsOfADatabaseWithoutTasksAreAbsent)
{
    exec("INSERT INTO project (id, name) VALUES ('p', 'Empty');");
    auto projects = test::listen(stats().getProjectStats());
    settle();
    ASSERT_EQ(projects->count, 1);
    ASSERT_TRUE(projects->result);
    EXPECT_FALSE(*projects->result);
}

} // namespace
} // namespace tivora::data
