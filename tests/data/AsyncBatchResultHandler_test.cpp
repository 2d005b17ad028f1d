/*
 * Runs SQL batches against the fixture's database and checks the single answer that
 * AsyncBatchResultHandler gives on its token. The fixture's run() queues a transaction, lets the
 * loop settle and hands back the recorded answer, so a test can inspect the result or fault at
 * once. The tests cover the order and content of entries, a batch with nothing to report,
 * conversion of rows to value objects, and errors.
 */
#include <gtest/gtest.h>

#include "data/AsyncBatchResultHandler.h"
#include "support/DatabaseFixture.h"
#include "support/SampleTag.h"

namespace tivora::data {
namespace {

class AsyncBatchResultHandlerTest : public test::DatabaseFixture
{
protected:
    std::shared_ptr<test::Answer<BatchResult>> run(std::vector<BatchItem> items)
    {
        AsyncBatchResultHandler::Token token(loop);
        auto answer = test::listen(token);
        service().executeTransaction(std::move(items), std::make_shared<AsyncBatchResultHandler>(token));
        // The returned answer is already complete because the queued work is drained here; without
        // this the tests would read it too early.
        settle();
        return answer;
    }
};

// Only statements with an id are answered, in statement order, an id as often as it
// was given; each entry holds its statement's rows or absent rows.
TEST_F(AsyncBatchResultHandlerTest, AnswersTheIdentifiedStatementsInOrder)
{
    // A row that clashes is dropped without an error, so the batch goes on and the follow-up
    // SELECT tells whether it was stored: d2 repeats day 100 of d1 and finds no row, while d3 with
    // day 200 finds its own.
    const std::string insert = "INSERT OR IGNORE INTO recurrence_date (id, taskId, occurrenceDate, userId) "
                               "VALUES (:id, 'm', :day, 'u')";
    const std::string added = "SELECT id FROM recurrence_date WHERE id = :id";
    auto answer = run({{insert, {{"id", "d1"}, {"day", std::int64_t{100}}}, ""},
                       {added, {{"id", "d1"}}, "date_added"},
                       {insert, {{"id", "d2"}, {"day", std::int64_t{100}}}, ""},
                       {added, {{"id", "d2"}}, "date_added"},
                       {insert, {{"id", "d3"}, {"day", std::int64_t{200}}}, ""},
                       {added, {{"id", "d3"}}, "date_added"}});
    ASSERT_TRUE(answer->result);
    const BatchResult& entries = *answer->result;
    ASSERT_EQ(entries.size(), 3u);
    for (const auto& entry : entries)
        EXPECT_EQ(entry.id, "date_added");
    EXPECT_TRUE(entries[0].data);
    EXPECT_FALSE(entries[1].data); // same master, day and user: ignored
    ASSERT_TRUE(entries[2].data);
    EXPECT_EQ(entries[2].data->front().at("id"), platform::fields::Value{"d3"});
}

TEST_F(AsyncBatchResultHandlerTest, ABatchWithoutIdsAnswersAnEmptyList)
{
    auto answer = run({{"INSERT INTO tag (id) VALUES ('a')", {}, ""}, {"SELECT * FROM tag", {}, ""}});
    ASSERT_TRUE(answer->result);
    EXPECT_TRUE(answer->result->empty());
}

TEST_F(AsyncBatchResultHandlerTest, EntriesFillValueObjectsAndErrorsFaultTheToken)
{
    exec("INSERT INTO tag (id, name) VALUES ('a', 'home');");
    auto rows = run({{"SELECT * FROM tag", {}, "tags"}, {"SELECT 1", {}, ""}});
    ASSERT_TRUE(rows->result);
    auto tags = rows->result->front().rowsAs<test::SampleTag>();
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->front()->name(), "home");

    // The first statement is valid, yet its rows are not delivered: one failing statement replaces
    // the whole result with a fault.
    auto failed = run({{"SELECT 1", {}, "one"}, {"SELECT * FROM nowhere", {}, "two"}});
    EXPECT_FALSE(failed->result);
    ASSERT_TRUE(failed->fault);
    EXPECT_EQ(failed->fault->code, "SQLITE_ERROR");
}

} // namespace
} // namespace tivora::data
