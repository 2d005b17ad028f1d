/*
 * Checks how pulled recurrence rules and dates reach the database, and how they are kept from
 * overwriting local changes that still have a row in sync_log. A typical test seeds tables with
 * plain SQL, calls the DAO, listens to the returned token and lets settle() run the queued work.
 * It then compares both the answer and the stored rows, because the answer alone tells a write
 * from a held-back pull but not what was stored. The DAO shares the fixture's service, so its
 * requests and statements queued directly on that service run in one order, which several tests
 * depend on.
 */
#include <functional>

#include <gtest/gtest.h>

#include "data/RecurrenceDAO.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using model::Recurrence;
using model::RecurrenceDate;
using platform::date::fromMs;
using platform::fields::Value;

// Milliseconds in a day, 24 * 60 * 60 * 1000. The 64-bit type matters: 60 * day is 5,184,000,000,
// which does not fit in 32 bits.
constexpr std::int64_t day = 86'400'000;
// The SQL text of one test repeats this number as a literal, so the two have to change together.
constexpr std::int64_t march3 = 1'740'960'000'000; // Mon Mar 3 2025, 00:00 UTC

// Builds a rule whose numbers and dates all differ, so that a value bound to the wrong column
// shows up in the comparison. It leaves weekStartDay and dueAfter unset.
std::shared_ptr<Recurrence> rule(std::string taskId, std::string userId = "u1")
{
    auto r = std::make_shared<Recurrence>();
    r->setTaskId(std::move(taskId));
    r->setUserId(std::move(userId));
    r->setType("DUE");
    r->setFrequency("WEEKLY");
    r->setInterval(2);
    r->setStartOn(fromMs(march3));
    r->setEndOn(fromMs(march3 + 60 * day));
    r->setEndOnCount(5);
    r->setStartOnCompletion(true);
    r->setDaysOfWeekString("MO,FR:-1");
    r->setDaysOfMonthString("1,15");
    r->setDaysOfYearString("100");
    r->setWeeksOfYearString("2,3");
    r->setMonthsOfYearString("4");
    r->setPositionsString("-1");
    r->setNextSchedule(fromMs(march3 + 14 * day));
    r->setMaxDateAdded(fromMs(march3 + 28 * day));
    r->setLastOccurrenceAdded(fromMs(march3 + 7 * day)); // not among the pulled columns
    r->setCurrentCount(3);
    // The odd 1234 ms would be lost if the time were cut to whole seconds or days anywhere on its
    // way to the table.
    r->setLastModifiedOn(fromMs(march3 + 1234));
    r->setVersion("v2");
    return r;
}

std::shared_ptr<RecurrenceDate> date(std::string id, std::string taskId, std::int64_t ms, std::string userId = "u1")
{
    auto d = std::make_shared<RecurrenceDate>(std::move(id));
    d->setTaskId(std::move(taskId));
    d->setOccurrenceDate(fromMs(ms));
    d->setUserId(std::move(userId));
    return d;
}

class RecurrenceDAOTest : public test::DatabaseFixture
{
protected:
    RecurrenceDAO& store()
    {
        // Built on first use and then kept, so the calls of one test go through the same DAO.
        if (!store_)
            store_ = std::make_unique<RecurrenceDAO>(service());
        return *store_;
    }
    // Attaches the listener before the loop runs, then settles. Work queued earlier in the test
    // runs too, so a test that needs several requests waiting together calls test::listen itself
    // and settles once.
    template <typename T> std::shared_ptr<test::Answer<T>> await(const platform::async::AsyncToken<T>& token)
    {
        auto answer = test::listen(token);
        settle();
        return answer;
    }
    void logChange(const std::string& entityType, const std::string& entityId)
    {
        // The log row's id joins type and entity, for example "RECURRENCEt1", so different pairs
        // in these tests do not collide.
        query("INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES (:id, :type, :entity, 'id', "
              "'UPDATE')",
              {{"id", entityType + entityId}, {"type", entityType}, {"entity", entityId}});
    }
    // The outer optional says whether a result came, the inner one whether it carries rows. A
    // write is a result with absent rows.
    static bool written(const test::Answer<Rows<Recurrence>>& answer) { return answer.result && !*answer.result; }
    // A held-back pull answers a list that is present but empty. Without a result both this and
    // written() are false, so neither can be taken as the opposite of the other.
    static bool heldBack(const test::Answer<Rows<Recurrence>>& answer)
    {
        return answer.result && *answer.result && (*answer.result)->empty();
    }
    std::vector<platform::sql::Row> dates()
    {
        // Sorting by day, then id, then user gives the tests fixed positions to index.
        return query("SELECT * FROM recurrence_date ORDER BY occurrenceDate, id, userId");
    }

    // As a member of the derived class it is destroyed before the DatabaseFixture base, so the DAO
    // goes before anything that base owns.
    std::unique_ptr<RecurrenceDAO> store_;
};

// A pulled rule is stored as received, dates as milliseconds and lists as their text.
// It replaces the stored rule of the same task and user, leaving the columns it does
// not carry empty; the same task's rule of another user stays.
TEST_F(RecurrenceDAOTest, APulledRuleReplacesTheStoredRuleOfItsTaskAndUser)
{
    // Both rows hold values in columns the pulled rule lacks. If the DAO updated the old row in
    // place, 99, 'MO' and 3 would survive for u1.
    exec("INSERT INTO recurrence (taskId, userId, frequency, lastOccurrenceAdded, weekStartDay, dueAfter) VALUES "
         "('t1', 'u1', 'DAILY', 99, 'MO', 3), ('t1', 'u2', 'DAILY', 99, 'MO', 3);");
    auto answer = await(store().singleSyncInsert(*rule("t1")));
    EXPECT_TRUE(written(*answer));
    auto rows = query("SELECT * FROM recurrence ORDER BY userId");
    ASSERT_EQ(rows.size(), 2u);
    const auto& row = rows[0];
    // Dates are expected as integers: endOn is 1740960000000 + 5184000000 = 1746144000000. The
    // boolean is expected as 1, and an empty Value stands for NULL.
    const std::pair<const char*, Value> expected[] = {
        {"taskId", Value{"t1"}},
        {"userId", Value{"u1"}},
        {"type", Value{"DUE"}},
        {"frequency", Value{"WEEKLY"}},
        {"interval", Value{std::int64_t{2}}},
        {"startOn", Value{march3}},
        {"endOn", Value{march3 + 60 * day}},
        {"endOnCount", Value{std::int64_t{5}}},
        {"startOnCompletion", Value{std::int64_t{1}}},
        {"daysOfWeek", Value{"MO,FR:-1"}},
        {"daysOfMonth", Value{"1,15"}},
        {"daysOfYear", Value{"100"}},
        {"weeksOfYear", Value{"2,3"}},
        {"monthsOfYear", Value{"4"}},
        {"positions", Value{"-1"}},
        {"nextSchedule", Value{march3 + 14 * day}},
        {"maxDateAdded", Value{march3 + 28 * day}},
        {"currentCount", Value{std::int64_t{3}}},
        {"lastModifiedOn", Value{march3 + 1234}},
        {"version", Value{"v2"}},
        {"lastOccurrenceAdded", Value{}},
        {"weekStartDay", Value{}},
        {"dueAfter", Value{}},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(row.at(column), value) << column;
    EXPECT_EQ(rows[1].at("frequency"), Value{"DAILY"});
    EXPECT_EQ(rows[1].at("lastOccurrenceAdded"), Value{std::int64_t{99}});
}

// A pulled rule is held back by a "RECURRENCE" row of its task in sync_log, a pulled
// date by a "RECURRENCE_DATE" row of its own id; nothing else holds them back.
TEST_F(RecurrenceDAOTest, PulledRulesAndDatesAreHeldBackByTheirChangeLogRows)
{
    struct Case
    {
        const char* entityType;
        const char* entityId;
        bool ruleWritten;
        bool dateWritten;
    };
    // The third case logs a date change under the task's id, which is not the date's id "d1", so
    // it blocks neither. The last two show that another entity type or another task does not block
    // either.
    const Case cases[] = {
        {"RECURRENCE", "t1", false, true},     {"RECURRENCE_DATE", "d1", true, false},
        {"RECURRENCE_DATE", "t1", true, true}, {"TASK", "t1", true, true},
        {"RECURRENCE", "t2", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.entityType) + " " + c.entityId);
        // Clearing all three tables keeps a row or log entry of one case from deciding the next.
        exec("DELETE FROM recurrence; DELETE FROM recurrence_date; DELETE FROM sync_log;");
        logChange(c.entityType, c.entityId);
        // Both pulled objects are temporaries that end with their statements, before settle(), so
        // the queued requests must not depend on them.
        auto ruleAnswer = test::listen(store().singleSyncInsert(*rule("t1")));
        auto dateAnswer = test::listen(store().singleSyncDateInsert(*date("d1", "t1", march3)));
        settle();
        // Checking written and heldBack separately also catches a fault or a missing answer, where
        // both would be false.
        EXPECT_EQ(written(*ruleAnswer), c.ruleWritten);
        EXPECT_EQ(heldBack(*ruleAnswer), !c.ruleWritten);
        EXPECT_EQ(written(*dateAnswer), c.dateWritten);
        EXPECT_EQ(heldBack(*dateAnswer), !c.dateWritten);
        EXPECT_EQ(query("SELECT * FROM recurrence").size(), c.ruleWritten ? 1u : 0u);
        EXPECT_EQ(dates().size(), c.dateWritten ? 1u : 0u);
    }
}

// A pulled date replaces a stored date of the same task, day and user, taking the
// pulled id; the same id on another day, or another user's date, adds a row.
TEST_F(RecurrenceDAOTest, APulledDateReplacesTheStoredDateOfItsTaskDayAndUser)
{
    // The stored id differs from the pulled "d1", so a replacement can only come from matching
    // task, day and user.
    exec("INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('local', 't1', 1740960000000, "
         "'u1');");
    EXPECT_TRUE(written(*await(store().singleSyncDateInsert(*date("d1", "t1", march3)))));
    auto rows = dates();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), Value{"d1"});

    await(store().singleSyncDateInsert(*date("d1", "t1", march3 + day)));
    await(store().singleSyncDateInsert(*date("d2", "t1", march3, "u2")));
    rows = dates();
    ASSERT_EQ(rows.size(), 3u);
    // Expected order: d1 of u1 and d2 of u2 on March 3, then d1 again on March 4.
    EXPECT_EQ(rows[0].at("id"), Value{"d1"});
    EXPECT_EQ(rows[1].at("userId"), Value{"u2"});
    EXPECT_EQ(rows[2].at("occurrenceDate"), Value{march3 + day});
    EXPECT_EQ(rows[2].at("id"), Value{"d1"});
}

// Pulls queued before a local change and its log row are written first; the local
// change then lands on top, so the local values survive.
TEST_F(RecurrenceDAOTest, ALocalChangeQueuedAfterAPullSurvivesIt)
{
    exec("INSERT INTO recurrence (taskId, userId, frequency) VALUES ('t1', 'u1', 'DAILY');");
    auto pulledRule = test::listen(store().singleSyncInsert(*rule("t1")));
    auto pulledDate = test::listen(store().singleSyncDateInsert(*date("d1", "t1", march3)));
    // The frequency goes from DAILY to WEEKLY by the first pull and to MONTHLY here. Each change
    // shares a batch with its log row, so no pull can run between the two.
    service().executeTransaction(
        {{"UPDATE recurrence SET frequency = 'MONTHLY' WHERE taskId = 't1'", {}, ""},
         {"INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES ('l1', 'RECURRENCE', 't1', "
          "'frequency', 'UPDATE')",
          {},
          ""},
         {"DELETE FROM recurrence_date WHERE id = 'd1'", {}, ""},
         {"INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES ('l2', 'RECURRENCE_DATE', 'd1', "
          "'id', 'DELETE')",
          {},
          ""}},
        nullptr);
    // Nothing has run yet at this point, so sync_log still lacks both rows. These pulls are held
    // back only if the log is consulted when their statements run, not when the DAO is called.
    auto againRule = test::listen(store().singleSyncInsert(*rule("t1")));
    auto againDate = test::listen(store().singleSyncDateInsert(*date("d1", "t1", march3)));
    settle();
    EXPECT_TRUE(written(*pulledRule));
    EXPECT_TRUE(written(*pulledDate));
    EXPECT_TRUE(heldBack(*againRule));
    EXPECT_TRUE(heldBack(*againDate));
    auto rules = query("SELECT frequency FROM recurrence");
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].at("frequency"), Value{"MONTHLY"});
    // The first pull added d1, the batch deleted it, and the second pull must not bring it back.
    EXPECT_TRUE(dates().empty());
}

// Deletes remove a task's rule for every user, or one date by id.
TEST_F(RecurrenceDAOTest, DeletesRemoveRulesByTaskAndDatesById)
{
    exec("INSERT INTO recurrence (taskId, userId) VALUES ('t1', 'u1'), ('t1', 'u2'), ('t2', 'u1');"
         "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d1', 't1', 1, 'u1'), "
         "('d2', 't1', 2, 'u1');");
    // These locals hide the helper functions rule() and date() for the rest of this test.
    auto rule = await(store().deleteById("t1"));
    auto date = await(store().deleteDateById("d1"));
    ASSERT_TRUE(rule->result && date->result);
    EXPECT_FALSE(*rule->result);
    EXPECT_FALSE(*date->result);
    auto rules = query("SELECT taskId FROM recurrence");
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].at("taskId"), Value{"t2"});
    auto left = dates();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].at("id"), Value{"d2"});
}

// Every list operation runs once per item in order; an empty list answers absent rows
// after everything queued before, and a failing item makes the answer its fault while
// the later items still run.
TEST_F(RecurrenceDAOTest, ListOperationsRunPerItem)
{
    exec("INSERT INTO recurrence (taskId, userId) VALUES ('t1', 'u1'), ('t2', 'u1'), ('t3', 'u1');"
         "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d1', 't1', 1, 'u1'), "
         "('d2', 't1', 2, 'u1'), ('d3', 't1', 3, 'u1');");
    using Token = RecurrenceDAO::Token;
    struct Case
    {
        const char* name;
        // Kept as a function so that the DAO call happens inside the loop, after the "earlier"
        // statement has been queued.
        std::function<Token()> run;
    };
    const Case empties[] = {
        {"syncOverwrite", [&] { return store().syncOverwrite({}); }},
        {"syncDateOverwrite", [&] { return store().syncDateOverwrite({}); }},
        {"syncDelete", [&] { return store().syncDelete({}); }},
        {"syncDateDelete", [&] { return store().syncDateDelete({}); }},
    };
    for (const auto& c : empties) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> heard;
        service().execute("SELECT 1", {}, [&](const platform::sql::StatementResult&) { heard.push_back("earlier"); });
        // Listens for a result only: a fault would leave "empty" out of the list and fail the
        // comparison below.
        c.run().addResponder([&](const Rows<Recurrence>& rows) {
            EXPECT_FALSE(rows);
            heard.push_back("empty");
        });
        settle();
        EXPECT_EQ(heard, (std::vector<std::string>{"earlier", "empty"}));
    }

    EXPECT_TRUE(written(*await(store().syncDelete({"t1", "t3"}))));
    EXPECT_TRUE(written(*await(store().syncDateDelete({"d1", "d3"}))));
    EXPECT_EQ(query("SELECT * FROM recurrence").size(), 1u);
    EXPECT_EQ(dates().size(), 1u);

    // The trigger makes just the insert with id 'bad' fail, leaving other dates writable.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON recurrence_date WHEN NEW.id = 'bad' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The failing item comes first, so finding d4 stored proves that the list went on. The two
    // rows counted below are d2, left from the deletes, and d4.
    auto faulted = await(store().syncDateOverwrite({date("bad", "t1", march3), date("d4", "t1", march3 + day)}));
    EXPECT_EQ(faulted->count, 1);
    EXPECT_TRUE(faulted->fault);
    EXPECT_EQ(dates().size(), 2u);
    auto rules = await(store().syncOverwrite({rule("t4"), rule("t5")}));
    EXPECT_TRUE(written(*rules));
    // t2 survived the deletes, and t4 and t5 were just added.
    EXPECT_EQ(query("SELECT * FROM recurrence").size(), 3u);
}

} // namespace
} // namespace tivora::data
