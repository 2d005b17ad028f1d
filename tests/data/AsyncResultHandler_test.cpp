/*
 * Checks how AsyncResultHandler turns the outcome of one SQL statement into an answer on its
 * token. Each run() queues a statement and returns a recorder that is still empty; the test
 * settles the loop once for all of them and then reads the answers.
 */
#include <gtest/gtest.h>

#include "data/AsyncResultHandler.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::fields::Value;

class AsyncResultHandlerTest : public test::DatabaseFixture
{
protected:
    std::shared_ptr<test::Answer<Records>> run(const std::string& sql, platform::sql::Parameters parameters = {})
    {
        AsyncResultHandler<>::Token token(loop);
        auto answer = test::listen(token);
        service().executeWithResponder(sql, std::move(parameters), std::make_shared<AsyncResultHandler<>>(token));
        // There is no settle() here, so the caller can see that nothing was answered while the
        // statement was being queued.
        return answer;
    }
};

// The token answers with the rows, absent rows when there are none, or the error
// unchanged; never during the call that queued the statement.
TEST_F(AsyncResultHandlerTest, AnswersRowsAbsentRowsOrTheError)
{
    exec("INSERT INTO source (id, name) VALUES ('s1', 'Mail');");
    auto rows = run("SELECT name FROM source WHERE id = :id", {{"id", "s1"}});
    auto none = run("SELECT name FROM source WHERE id = :id", {{"id", "s2"}});
    auto write = run("UPDATE source SET name = 'Web'");
    auto error = run("SELECT name FROM nowhere");
    EXPECT_FALSE(rows->answered());
    settle();

    // Two levels are tested: the outer value says that the token was resolved, the inner one that
    // rows are present. The UPDATE and the SELECT without a match fill only the outer one.
    ASSERT_TRUE(rows->result && *rows->result);
    EXPECT_EQ((*rows->result)->front().at("name"), Value{"Mail"});
    ASSERT_TRUE(none->result);
    EXPECT_FALSE(*none->result);
    ASSERT_TRUE(write->result);
    EXPECT_FALSE(*write->result);
    ASSERT_TRUE(error->fault);
    EXPECT_EQ(error->fault->code, "SQLITE_ERROR");
    EXPECT_EQ(error->fault->details, "SELECT name FROM nowhere");
}

} // namespace
} // namespace tivora::data
