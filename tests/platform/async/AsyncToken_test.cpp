/*
 * Drives AsyncToken with a ManualRunLoop, so that answers arrive only when a test calls
 * runPending, and checks when, how often and to which handler they are delivered.
 */
#include <gtest/gtest.h>

#include "platform/async/AsyncToken.h"
#include "platform/loop/ManualRunLoop.h"

namespace tivora::platform::async {
namespace {

// No responder hears the answer during the call that answered.
TEST(AsyncToken, AnswersInALaterTurn)
{
    loop::ManualRunLoop loop;
    AsyncToken<int> token(loop);
    int heard = 0;
    token.addResponder([&](const int& v) { heard = v; });
    token.resolve(7);
    EXPECT_EQ(heard, 0);
    loop.runPending();
    EXPECT_EQ(heard, 7);
}

TEST(AsyncToken, ResponderAddedAfterTheAnswerStillHearsItOnce)
{
    loop::ManualRunLoop loop;
    auto token = AsyncToken<std::string>::resolved(loop, "rows");
    // Runs the loop while nobody listens yet, so the responder below joins a token whose answer is
    // already past.
    loop.runPending();
    int calls = 0;
    token.addResponder([&](const std::string& v) {
        EXPECT_EQ(v, "rows");
        ++calls;
    });
    EXPECT_EQ(calls, 0);
    loop.runPending();
    // A second run would raise calls to 2 if the responder stayed queued after hearing the answer.
    loop.runPending();
    EXPECT_EQ(calls, 1);
}

// The fault comes first and the value second, both before the loop runs, so the later resolve must
// be dropped.
TEST(AsyncToken, FaultReachesFaultHandlersOnlyAndFirstAnswerCounts)
{
    loop::ManualRunLoop loop;
    AsyncToken<int> token(loop);
    bool result = false;
    Fault heard;
    token.addResponder([&](const int&) { result = true; }, [&](const Fault& f) { heard = f; });
    token.fail(Fault{"SQLITE_ERROR", "no such table", "SELECT 1"});
    token.resolve(1);
    loop.runPending();
    EXPECT_FALSE(result);
    EXPECT_EQ(heard.code, "SQLITE_ERROR");
}

} // namespace
} // namespace tivora::platform::async
