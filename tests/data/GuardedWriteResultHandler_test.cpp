/*
 * Runs a guarded insert against the fixture's database and checks both answers its handler can
 * give. Requests are queued first and their recorded answers read only after `settle`.
 */
#include <gtest/gtest.h>

#include "data/GuardedWriteResultHandler.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

class GuardedWriteResultHandlerTest : public test::DatabaseFixture
{
protected:
    std::shared_ptr<test::Answer<Records>> pull(const std::string& id)
    {
        GuardedWriteResultHandler<>::Token token(loop);
        auto answer = test::listen(token);
        // The SELECT has no FROM, so it yields one row, or none when the log names this id; "held"
        // thus inserts nothing without raising an error.
        service().executeWithResponder("INSERT OR REPLACE INTO source (id, name) SELECT :id, :name WHERE NOT EXISTS "
                                       "(SELECT 1 FROM sync_log WHERE entityId = :id AND entityType = 'SOURCE')",
                                       {{"id", id}, {"name", "pulled"}},
                                       std::make_shared<GuardedWriteResultHandler<>>(token));
        return answer;
    }
};

// A pulled source is written only when the change log holds nothing for it, check and
// write in one statement.
TEST_F(GuardedWriteResultHandlerTest, AnswersAbsentRowsWhenWrittenAndAnEmptyListWhenHeldBack)
{
    exec("INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES ('l', 'SOURCE', 'held', 'name', "
         "'UPDATE');");
    auto written = pull("free");
    auto held = pull("held");
    settle();
    // The outer check proves the token answered; the inner value tells absent rows from an empty
    // list.
    ASSERT_TRUE(written->result);
    EXPECT_FALSE(*written->result);
    ASSERT_TRUE(held->result && *held->result);
    EXPECT_TRUE((*held->result)->empty());
    // The table itself must show that "held" was not written.
    auto rows = query("SELECT id FROM source");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), platform::fields::Value{"free"});
}

} // namespace
} // namespace tivora::data
