/*
 * Checks a write that is guarded by a row count: ConditionalResultHandler first runs a check
 * statement, compares the number of rows with an expected count, and only then queues the write.
 * Tests build a handler, call execute() and settle the loop before they read the token's answer or
 * the tables. They cover matching and differing counts, two guarded writes that overlap, a custom
 * function for the write's outcome, and a check that fails.
 */
#include <gtest/gtest.h>

#include "data/ConditionalResultHandler.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::sql::Parameters;

class ConditionalResultHandlerTest : public test::DatabaseFixture
{
protected:
    // Guards the insert of source `id` by the number of change-log rows of `entity`.
    std::shared_ptr<test::Answer<Records>> guardedInsert(std::size_t expected, const std::string& id,
                                                         const std::string& entity)
    {
        ConditionalResultHandler<>::Token token(loop);
        auto answer = test::listen(token);
        // The test keeps no pointer to the handler after execute(), so the handler must stay alive
        // through the queued request until its answer arrives.
        std::make_shared<ConditionalResultHandler<>>(
            token, service(), expected, "SELECT id FROM sync_log WHERE entityId = :entityId",
            Parameters{{"entityId", entity}}, "INSERT INTO source (id, name) VALUES (:id, 'pulled')",
            Parameters{{"id", id}})
            ->execute();
        return answer;
    }

    void logRows(const std::string& entity, int count)
    {
        // The index goes into both id and field, so rows of one entity differ in both: entity e3
        // with count 2 gives ids e30 and e31 with fields f0 and f1.
        for (int i = 0; i < count; ++i)
            query("INSERT INTO sync_log (id, entityType, entityId, field, action) "
                  "VALUES (:id, 'SOURCE', :entity, :field, 'UPDATE')",
                  {{"id", entity + std::to_string(i)}, {"entity", entity}, {"field", "f" + std::to_string(i)}});
    }
};

// The write runs only when the check finds exactly the expected number of rows; a
// skipped write answers an empty list, a write that ran absent rows.
TEST_F(ConditionalResultHandlerTest, WritesOnlyOnTheExpectedCount)
{
    struct Case
    {
        std::size_t expected;
        int logged;
        bool writes;
    };
    // The pair of 1 expected and 2 logged shows that the count must be equal; reaching the
    // expected number is not enough.
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}, {1, 2, false}, {1, 1, true}};
    int n = 0;
    for (const auto& c : cases) {
        std::string entity = "e" + std::to_string(n);
        // The counter moves on only after both names are built, so e0 goes with s0, and each case
        // gets its own log rows and its own source row.
        std::string id = "s" + std::to_string(n++);
        logRows(entity, c.logged);
        auto answer = guardedInsert(c.expected, id, entity);
        settle();
        SCOPED_TRACE("expected " + std::to_string(c.expected) + ", logged " + std::to_string(c.logged));
        ASSERT_TRUE(answer->result);
        EXPECT_EQ(query("SELECT id FROM source WHERE id = :id", {{"id", id}}).size(), c.writes ? 1u : 0u);
        if (c.writes) {
            EXPECT_FALSE(*answer->result);
        } else {
            ASSERT_TRUE(*answer->result);
            EXPECT_TRUE((*answer->result)->empty());
        }
    }
}

// Check and write are two requests: two guarded writes queued together both check
// before either writes.
TEST_F(ConditionalResultHandlerTest, ChecksOfTwoGuardedWritesRunBeforeEitherWrite)
{
    ConditionalResultHandler<>::Token token(loop);
    auto answer = test::listen(token);
    const std::string check = "SELECT id FROM source WHERE id = 'same'";
    const std::string write = "INSERT INTO source (id, name) VALUES ('same', :name)";
    std::make_shared<ConditionalResultHandler<>>(token, service(), 0, check, Parameters{}, write,
                                                 Parameters{{"name", "first"}})
        ->execute();
    std::make_shared<ConditionalResultHandler<>>(token, service(), 0, check, Parameters{}, write,
                                                 Parameters{{"name", "second"}})
        ->execute();
    settle();
    auto rows = query("SELECT name FROM source");
    // Both checks find no row, so both inserts run with the id 'same'. One row remains and it
    // holds the later name, so the second insert replaced the first instead of failing.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("name"), platform::fields::Value{"second"});
}

// A handler function gets the write's whole outcome and answers the token itself; a
// failing check faults the token and writes nothing.
TEST_F(ConditionalResultHandlerTest, HandsTheWriteToItsHandlerAndReportsCheckErrors)
{
    ConditionalResultHandler<>::Token token(loop);
    auto answer = test::listen(token);
    // Starts at a value that no row count can have, so the later comparison with 1 also proves
    // that the function was called.
    std::int64_t changed = -1;
    // The check yields no rows, which matches the expected count of 0 and lets the write run.
    std::make_shared<ConditionalResultHandler<>>(token, service(), 0, "SELECT 1 WHERE 0", Parameters{},
                                                 "INSERT INTO source (id) VALUES ('x')", Parameters{},
                                                 [&](const platform::sql::StatementResult& result) {
                                                     changed = result.rowsAffected;
                                                     // With a function given, the token gets its answer
                                                     // from this call; the expectation on the answer's
                                                     // result below depends on it.
                                                     token.resolve(RowList<platform::sql::Row>{});
                                                 })
        ->execute();

    ConditionalResultHandler<>::Token failing(loop);
    auto failed = test::listen(failing);
    // The expected count is 0 here too, so the test would notice if a failed check were taken for
    // one that found no rows.
    std::make_shared<ConditionalResultHandler<>>(failing, service(), 0, "SELECT * FROM nowhere", Parameters{},
                                                 "INSERT INTO source (id) VALUES ('y')", Parameters{})
        ->execute();
    settle();
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(answer->result);
    ASSERT_TRUE(failed->fault);
    EXPECT_EQ(failed->fault->code, "SQLITE_ERROR");
    EXPECT_TRUE(query("SELECT id FROM source WHERE id = 'y'").empty());
}

} // namespace
} // namespace tivora::data
