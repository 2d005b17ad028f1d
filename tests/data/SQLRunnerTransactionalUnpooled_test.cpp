/*
 * Checks the order in which a runner answers its requests around a close, by having the callbacks
 * add names to one shared list while settle() runs the loop.
 */
#include <gtest/gtest.h>

#include "data/SQLRunnerTransactionalUnpooled.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::async::Fault;
using platform::sql::StatementResult;

class SQLRunnerTransactionalUnpooledTest : public test::DatabaseFixture
{
protected:
    std::shared_ptr<Responder> recorder(std::string name)
    {
        // Results and faults go into the same list, so a refused request shows up in its place
        // with " failed" added.
        return std::make_shared<Responder>([this, name](const StatementResult&) { heard.push_back(name); },
                                           [this, name](const Fault&) { heard.push_back(name + " failed"); });
    }

    std::vector<std::string> heard;
};

// A close waits for the requests already queued, then closes once; a request made
// after that is answered with an error instead of waiting for ever.
TEST_F(SQLRunnerTransactionalUnpooledTest, CloseRunsWaitingRequestsFirstAndThenClosesOnce)
{
    SQLRunnerTransactionalUnpooled runner(loop, file);
    runner.execute("SELECT 1", {}, recorder("first"));
    runner.executeTransaction(
        {{"SELECT 1", {}, ""}, {"SELECT 2", {}, ""}},
        std::make_shared<BatchResponder>([this](const BatchOutcomeList&) { heard.push_back("batch"); }));
    runner.close([this] { heard.push_back("closed"); });
    runner.execute("SELECT 1", {}, recorder("queued after close"));
    settle();
    // The request made after close() still runs before the closing, because the loop had not yet
    // run when it was queued.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "batch", "queued after close", "closed"}));

    runner.execute("SELECT 1", {}, recorder("after closing"));
    settle();
    EXPECT_EQ(heard.back(), "after closing failed");
    // The refused request must not trigger the close callback a second time.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "closed"), 1);
}

} // namespace
} // namespace tivora::data
