#include <filesystem>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "data/SQLService.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::async::Fault;
using platform::fields::Value;
using platform::sql::StatementResult;

class SQLServiceTest : public test::DatabaseFixture
{
protected:
    // Queues a statement that records `name` in `heard` when it answers, either way.
    void record(std::string name, std::string sql = "SELECT 1", platform::sql::Parameters parameters = {})
    {
        service().execute(
            std::move(sql), std::move(parameters), [this, name](const StatementResult&) { heard.push_back(name); },
            [this, name](const Fault&) { heard.push_back(name + " failed"); });
    }

    std::int64_t countOf(const std::string& sql)
    {
        return platform::fields::toInteger(query(sql).front().begin()->second);
    }

    std::vector<std::string> heard;
};

// Requests made while the file is still opening wait, and then run in queue order.
TEST_F(SQLServiceTest, RequestsQueuedBeforeTheOpenRunAfterItInOrder)
{
    record("first");
    record("second");
    service().executeTransaction(
        {{"SELECT 1", {}, "x"}, {"SELECT 2", {}, ""}},
        std::make_shared<BatchResponder>([this](const BatchOutcomeList&) { heard.push_back("batch"); }));
    record("third");
    EXPECT_TRUE(heard.empty()); // nothing answers during the call that queued it
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "batch", "third"}));
}

// Held requests wait in their order; reads made after the hold stops overtake them, a
// request that may write sends them first, and `sendHeld` or the loop's next turn
// sends what is left.
TEST_F(SQLServiceTest, HeldRequestsWaitBehindLaterReadsButNeverBehindAWrite)
{
    struct Case
    {
        const char* name;
        std::function<void()> afterHold;
        std::vector<std::string> heard;
        bool sendsHeld = true;
    };
    const Case cases[] = {
        {"later reads first",
         [this] {
             record("later read");
             service().executeReads(
                 {{"SELECT 1", {}, ""}, {"SELECT 2", {}, ""}},
                 std::make_shared<BatchResponder>([this](const BatchOutcomeList&) { heard.push_back("later reads"); }));
         },
         {"later read", "later reads", "held 1", "held 2"}},
        {"a write sends the held first",
         [this] {
             record("later read");
             record("write", "  insert INTO task (id) VALUES ('w')");
             record("read after write");
         },
         {"later read", "held 1", "held 2", "write", "read after write"}},
        {"a batch sends the held first",
         [this] {
             service().executeTransaction(
                 {{"SELECT 1", {}, ""}, {"SELECT 2", {}, ""}},
                 std::make_shared<BatchResponder>([this](const BatchOutcomeList&) { heard.push_back("batch"); }));
         },
         {"held 1", "held 2", "batch"}},
        {"unsent, they go in the loop's next turn",
         [this] { record("later read"); },
         {"later read", "held 1", "held 2"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        service().holdRequests();
        record("held 1");
        record("held 2", "SELECT count(*) FROM task");
        settle();
        EXPECT_TRUE(heard.empty());
        service().stopHolding();
        c.afterHold();
        if (c.sendsHeld)
            service().sendHeld();
        settle();
        EXPECT_EQ(heard, c.heard);
    }
    EXPECT_EQ(countOf("SELECT count(*) FROM task"), 1);
}

// A held write keeps every later request behind it, reads included: a read that went
// first would not see the write.
TEST_F(SQLServiceTest, AHeldWriteKeepsLaterReadsBehindIt)
{
    service().holdRequests();
    record("held read");
    record("held write", "INSERT INTO tag (id, name) VALUES ('t9', 'later')");
    service().stopHolding();
    record("later read", "SELECT count(*) FROM tag WHERE id = 't9'");
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"held read", "held write", "later read"}));
    EXPECT_EQ(countOf("SELECT count(*) FROM tag WHERE id = 't9'"), 1);
}

// A callback runs before the next request is taken: what it queues goes behind every
// request that was already waiting.
TEST_F(SQLServiceTest, WorkQueuedFromACallbackRunsAfterWhatWasWaiting)
{
    service().execute("SELECT 1", {}, [this](const StatementResult&) {
        heard.push_back("first");
        record("queued by first");
    });
    record("second");
    record("third");
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third", "queued by first"}));
}

// Absent rows after writes and after a query that matched nothing; rows otherwise.
TEST_F(SQLServiceTest, AnswersAbsentRowsForWritesAndEmptyQueries)
{
    std::vector<StatementResult> results;
    auto keep = [&](const StatementResult& r) { results.push_back(r); };
    service().execute("INSERT INTO tag (id, name) VALUES (:id, :name)", {{"id", "t1"}, {"name", "home"}}, keep);
    service().execute("SELECT id FROM tag WHERE id = :id", {{"id", "nothing"}}, keep);
    service().execute("SELECT id, name FROM tag WHERE id = :id", {{"id", "t1"}}, keep);
    settle();
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].data);
    EXPECT_EQ(results[0].rowsAffected, 1);
    EXPECT_FALSE(results[1].data);
    ASSERT_TRUE(results[2].data);
    EXPECT_EQ(results[2].data->front().at("name"), Value{"home"});
}

// Only batches of two or more statements are transactions: a batch of one may open a
// transaction itself, a longer batch may not.
TEST_F(SQLServiceTest, OnlyBatchesOfTwoOrMoreRunInATransaction)
{
    std::optional<Fault> single;
    std::optional<Fault> pair;
    service().executeTransaction({{"BEGIN", {}, ""}},
                                 std::make_shared<BatchResponder>(nullptr, [&](const Fault& f) { single = f; }));
    service().execute("ROLLBACK", {});
    service().executeTransaction({{"SELECT 1", {}, ""}, {"BEGIN", {}, ""}},
                                 std::make_shared<BatchResponder>(nullptr, [&](const Fault& f) { pair = f; }));
    settle();
    EXPECT_FALSE(single);
    ASSERT_TRUE(pair);
    EXPECT_NE(pair->message.find("within a transaction"), std::string::npos) << pair->message;
}

// A batch stops at its first error: everything it did is rolled back, the rest never
// runs, the error reaches the responder and the next request still runs.
TEST_F(SQLServiceTest, AFailingStatementRollsTheWholeBatchBack)
{
    std::optional<Fault> error;
    bool resultCalled = false;
    service().executeTransaction({{"INSERT INTO tag (id, name) VALUES ('t1', 'one')", {}, ""},
                                  {"INSERT INTO contact (id) VALUES ('c1'), ('c1')", {}, ""},
                                  {"INSERT INTO tag (id, name) VALUES ('t3', 'three')", {}, ""}},
                                 std::make_shared<BatchResponder>([&](const BatchOutcomeList&) { resultCalled = true; },
                                                                  [&](const Fault& f) { error = f; }));
    record("next");
    settle();
    EXPECT_FALSE(resultCalled);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, "SQLITE_CONSTRAINT");
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM tag"), 0);
    EXPECT_EQ(countOf("SELECT COUNT(*) FROM contact"), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"next"}));
}

// The outcome list has one entry per statement, in order, with "" for no id; one text
// can appear several times in a batch, each time with its own values.
TEST_F(SQLServiceTest, BatchOutcomesFollowTheStatements)
{
    const std::string insert = "INSERT INTO tag (id, name) VALUES (:id, :name)";
    BatchOutcomeList outcomes;
    service().executeTransaction({{insert, {{"id", "a"}, {"name", "A"}}, "added"},
                                  {insert, {{"id", "b"}, {"name", "B"}}, ""},
                                  {"SELECT id FROM tag ORDER BY id", {}, "all"}},
                                 std::make_shared<BatchResponder>([&](const BatchOutcomeList& o) { outcomes = o; }));
    settle();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].id, "added");
    EXPECT_EQ(outcomes[1].id, "");
    EXPECT_EQ(outcomes[2].id, "all");
    EXPECT_FALSE(outcomes[0].result.data);
    ASSERT_TRUE(outcomes[2].result.data);
    ASSERT_EQ(outcomes[2].result.data->size(), 2u);
    EXPECT_EQ((*outcomes[2].result.data)[1].at("id"), Value{"b"});
}

// One prepared statement per text serves single statements and batches alike, and
// carries no value of an earlier use into a later one.
TEST_F(SQLServiceTest, OneTextServesBatchesAndSingleStatements)
{
    const std::string insert = "INSERT INTO tag (id, name, lastUsed) VALUES (:id, :name, :lastUsed)";
    service().executeTransaction(
        {{insert, {{"id", "batch"}, {"name", "B"}, {"lastUsed", std::int64_t{5}}}, ""}, {"SELECT 1", {}, ""}},
        std::make_shared<BatchResponder>());
    // The same text again with fewer keys: the others are NULL, not the batch's values.
    service().execute(insert, {{"id", "single"}});
    settle();
    auto rows = query("SELECT id, name, lastUsed FROM tag ORDER BY id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("id"), Value{"batch"});
    EXPECT_EQ(rows[0].at("lastUsed"), Value{std::int64_t{5}});
    EXPECT_EQ(rows[1].at("id"), Value{"single"});
    EXPECT_EQ(rows[1].at("name"), Value{});
    EXPECT_EQ(rows[1].at("lastUsed"), Value{});
}

TEST_F(SQLServiceTest, ATextQueuedInABatchAlsoRunsAsASingleStatementAheadOfIt)
{
    const std::string insert = "INSERT INTO tag (id, name) VALUES (:id, :name)";
    service().execute(insert, {{"id", "single"}, {"name", "first"}});
    service().executeTransaction({{insert, {{"id", "in-batch"}, {"name", "second"}}, ""}, {"SELECT 1", {}, ""}},
                                 std::make_shared<BatchResponder>());
    settle();
    auto rows = query("SELECT id, name FROM tag ORDER BY name");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("id"), Value{"single"});
    EXPECT_EQ(rows[1].at("id"), Value{"in-batch"});
}

// An empty batch touches nothing, answers an empty list, and the queue goes on.
TEST_F(SQLServiceTest, AnEmptyBatchAnswersAnEmptyList)
{
    std::optional<BatchOutcomeList> outcomes;
    service().executeTransaction({}, std::make_shared<BatchResponder>([&](const BatchOutcomeList& o) {
                                     outcomes = o;
                                     heard.push_back("batch");
                                 }));
    record("next");
    EXPECT_FALSE(outcomes);
    settle();
    ASSERT_TRUE(outcomes);
    EXPECT_TRUE(outcomes->empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"batch", "next"}));
}

// Neither a failing callback nor a statement that cannot start stops the queue.
TEST_F(SQLServiceTest, TheQueueGoesOnAfterFailures)
{
    service().execute("SELECT 1", {}, [](const StatementResult&) { throw std::runtime_error("listener broke"); });
    service().executeTransaction(
        {{"SELECT 1", {}, ""}, {"SELECT 2", {}, ""}},
        std::make_shared<BatchResponder>([](const BatchOutcomeList&) { throw std::runtime_error("listener broke"); }));
    record("empty text", "");
    record("absent callbacks");
    service().execute("SELECT 1", {});
    record("last");
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"empty text failed", "absent callbacks", "last"}));
}

// A file an older version kept with a rollback journal is switched to write-ahead
// logging by its first open and keeps every row; what the service commits is read by
// other connections at once, and once the service is gone the file alone holds it all.
TEST_F(SQLServiceTest, AFileWithARollbackJournalTurnsToWriteAheadLoggingAndKeepsItsRows)
{
    // given a file of an older version with rows of its own
    exec("INSERT INTO tag (id, name) VALUES ('t1', 'home'); INSERT INTO tag (id, name) VALUES ('t2', 'work');");
    ASSERT_EQ(column("PRAGMA journal_mode"), std::vector<std::string>{"delete"});
    const auto log = std::filesystem::path(file.string() + "-wal");
    {
        // when the service opens it and commits a batch
        SQLService opened(loop, file);
        bool committed = false;
        opened.executeTransaction({{"INSERT INTO tag (id, name) VALUES ('t3', 'errands')", {}, ""},
                                   {"UPDATE tag SET name = 'house' WHERE id = 't1'", {}, ""}},
                                  std::make_shared<BatchResponder>([&](const BatchOutcomeList&) { committed = true; }));
        settle();
        ASSERT_TRUE(committed);
        // then the file logs ahead, and another connection reads the commit
        EXPECT_EQ(column("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
        EXPECT_TRUE(std::filesystem::exists(log));
        EXPECT_EQ(column("SELECT name FROM tag ORDER BY id"), (std::vector<std::string>{"house", "work", "errands"}));
    }
    // and with the service gone, the log is folded into the file
    EXPECT_FALSE(std::filesystem::exists(log));
    EXPECT_EQ(column("SELECT name FROM tag ORDER BY id"), (std::vector<std::string>{"house", "work", "errands"}));
    EXPECT_EQ(column("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

// A file that cannot be opened answers every request, queued before or after the open
// failed, with the open error: nothing waits for ever.
TEST_F(SQLServiceTest, AFileThatCannotBeOpenedAnswersEveryRequestWithTheOpenError)
{
    SQLService broken(loop, folder.path() / "no-such-folder" / "tivora.db");
    std::vector<Fault> faults;
    auto onFault = [&](const Fault& f) { faults.push_back(f); };
    broken.execute("SELECT 1", {}, nullptr, onFault);
    broken.executeTransaction({{"SELECT 1", {}, ""}, {"SELECT 2", {}, ""}},
                              std::make_shared<BatchResponder>(nullptr, onFault));
    settle();
    broken.executeTransaction({{"SELECT 1", {}, ""}}, std::make_shared<BatchResponder>(nullptr, onFault));
    broken.execute("SELECT 1", {}, nullptr, onFault);
    settle();
    ASSERT_EQ(faults.size(), 4u);
    for (const auto& fault : faults)
        EXPECT_EQ(fault.code, "SQLITE_CANTOPEN");
}

} // namespace
} // namespace tivora::data
