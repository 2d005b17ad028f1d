/*
 * Checks that posted work, timers and answers from a database worker all arrive through Qt's event
 * loop. Each test hands something to a QtRunLoop, partly from another thread, and then serves the
 * loop with serveUntil, since nothing runs before that. The tests need a running QCoreApplication,
 * whose thread is the one that serves the loop.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fields/Value.h"
#include "platform/sql/AsyncConnection.h"
#include "platform/ui/QtRunLoop.h"
#include "support/TemporaryFolder.h"

namespace tivora::platform::ui {
namespace {

// Serves Qt's event loop until `done` holds or a few seconds have passed.
template <typename Done> bool serveUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    // The condition is asked once more, so a timeout gives false unless the last turn has just
    // fulfilled it.
    return done();
}

TEST(QtRunLoop, WorkPostedFromAnyThreadRunsOnTheLoopInOrder)
{
    QtRunLoop loop;
    std::vector<int> ran;
    std::vector<bool> onLoopThread;
    std::thread worker([&] {
        // The lambda copies i, because the loop variable has moved on, and the thread has ended,
        // by the time the work runs.
        for (int i = 0; i < 5; ++i)
            loop.post([&, i] {
                ran.push_back(i);
                onLoopThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
            });
    });
    // After the join all five posts have been made, so an empty list shows that they are waiting
    // and not merely late.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "posted work waits for a later turn";
    ASSERT_TRUE(serveUntil([&] { return ran.size() == 5; }));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(onLoopThread, std::vector<bool>(5, true));
}

TEST(QtRunLoop, TimersFireInTheirOrderAndCancelledOnesNever)
{
    QtRunLoop loop;
    std::vector<std::string> fired;
    std::int64_t start = loop.monotonicMs();
    std::int64_t firstAt = 0;
    // Started first but due last, so the expected order can only come from the due times.
    loop.startTimer(60, [&] { fired.push_back("late"); });
    loop.startTimer(20, [&] {
        fired.push_back("early");
        firstAt = loop.monotonicMs();
    });
    // Due at 40, between the other two, so it would show up in the list before "late" if
    // cancelling had failed.
    loop::TimerId cancelled = loop.startTimer(40, [&] { fired.push_back("cancelled"); });
    loop.cancelTimer(cancelled);
    std::atomic<bool> fromWorker = false;
    // The thread has ended before its timer is due, so the timer must not depend on the thread
    // that started it.
    std::thread([&] { loop.startTimer(30, [&] { fromWorker = true; }); }).join();
    ASSERT_TRUE(serveUntil([&] { return fired.size() == 2 && fromWorker; }));
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
    // Only the lower bound is checked, as a busy machine may fire a timer late.
    EXPECT_GE(firstAt - start, 20);
}

// The database's worker thread answers through the Qt loop as through any run loop.
TEST(QtRunLoop, AnswersOfTheDatabaseWorkerArrive)
{
    // Declared before the connection, so the folder outlives the database opened in it.
    test::TemporaryFolder folder;
    QtRunLoop loop;
    std::optional<sql::Outcome<sql::StatementResult>> answer;
    {
        sql::AsyncConnection connection(loop);
        connection.open(folder.path() / "check.db", sql::OpenOptions{}, [](std::optional<async::Fault>) {});
        connection.execute("SELECT 41 + 1 AS total", {},
                           [&](sql::Outcome<sql::StatementResult> outcome) { answer = std::move(outcome); });
        // The wait has to stay inside the block, since leaving it destroys the connection.
        ASSERT_TRUE(serveUntil([&] { return answer.has_value(); }));
    }
    ASSERT_TRUE(answer->ok());
    ASSERT_TRUE(answer->value().data);
    EXPECT_EQ(fields::toInteger(answer->value().data->front().at("total")), 42);
    // Checked after the connection is gone: it must not leave work counted on the loop.
    EXPECT_EQ(loop.outstandingWork(), 0u);
}

} // namespace
} // namespace tivora::platform::ui
