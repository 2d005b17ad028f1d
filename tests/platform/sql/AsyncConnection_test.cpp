#include <thread>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "platform/sql/AsyncConnection.h"
#include "support/TemporaryFolder.h"

namespace tivora::platform::sql {
namespace {

class AsyncConnectionTest : public ::testing::Test
{
protected:
    loop::ManualRunLoop loop;
    test::TemporaryFolder folder;
};

// Jobs run on the worker, one at a time in the order submitted; their answers run
// on the loop's thread, never during the call that submitted them.
TEST_F(AsyncConnectionTest, AnswersOnTheLoopThreadInSubmissionOrder)
{
    AsyncConnection connection(loop);
    std::vector<std::string> heard;
    std::thread::id loopThread = std::this_thread::get_id();
    std::thread::id workerThread;
    connection.open(folder.path() / "a.db", {}, [&](const std::optional<async::Fault>& fault) {
        EXPECT_FALSE(fault);
        heard.push_back("open");
    });
    connection.submit([&](Connection& c) {
        workerThread = std::this_thread::get_id();
        c.executeScript("CREATE TABLE t (a);");
        return [&] {
            EXPECT_EQ(std::this_thread::get_id(), loopThread);
            heard.push_back("create");
        };
    });
    connection.execute("SELECT COUNT(*) AS n FROM t", {}, [&](const Outcome<StatementResult>& outcome) {
        ASSERT_TRUE(outcome.ok());
        heard.push_back("count " + fields::toText(outcome.value().data->front().at("n")));
    });
    EXPECT_TRUE(heard.empty());

    loop.runUntilIdle();
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "create", "count 0"}));
    EXPECT_NE(workerThread, loopThread);
}

// Answers not yet run when the connection goes are dropped, and the loop is not left
// waiting for them.
TEST_F(AsyncConnectionTest, DropsAnswersThatOutliveIt)
{
    bool answered = false;
    {
        AsyncConnection connection(loop);
        connection.open(folder.path() / "b.db", {}, [&](const std::optional<async::Fault>&) { answered = true; });
    }
    loop.runUntilIdle();
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace tivora::platform::sql
