#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"

namespace tivora::platform::loop {
namespace {

// Timers fire by due time, ties in start order, with the clocks at their due time.
TEST(ManualRunLoop, AdvanceFiresDueTimersInOrder)
{
    ManualRunLoop loop;
    std::vector<std::string> fired;
    std::vector<std::int64_t> at;
    loop.startTimer(300, [&] {
        fired.push_back("c");
        at.push_back(loop.monotonicMs());
    });
    loop.startTimer(100, [&] {
        fired.push_back("a");
        at.push_back(loop.monotonicMs());
    });
    loop.startTimer(100, [&] {
        fired.push_back("b");
        at.push_back(loop.monotonicMs());
    });
    loop.startTimer(301, [&] { fired.push_back("late"); });

    loop.advance(300);

    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(at, (std::vector<std::int64_t>{100, 100, 300}));
    EXPECT_EQ(loop.monotonicMs(), 300);
    EXPECT_EQ(loop.activeTimers(), 1u);
}

// A timer started by a firing timer fires in the same advance when it falls due.
TEST(ManualRunLoop, TimerStartedWhileAdvancingFiresWhenDue)
{
    ManualRunLoop loop;
    int fired = 0;
    loop.startTimer(10, [&] { loop.startTimer(10, [&] { ++fired; }); });
    loop.advance(19);
    EXPECT_EQ(fired, 0);
    loop.advance(1);
    EXPECT_EQ(fired, 1);
}

TEST(ManualRunLoop, CancelledTimerNeverFires)
{
    ManualRunLoop loop;
    bool fired = false;
    TimerId id = loop.startTimer(5, [&] { fired = true; });
    loop.cancelTimer(id);
    loop.advance(10);
    EXPECT_FALSE(fired);
}

// Wall clock and monotonic clock move together; the wall clock is the process clock.
TEST(ManualRunLoop, IsTheProcessClockWhileItLives)
{
    auto start = ManualRunLoop::defaultStart();
    ManualRunLoop loop(start);
    loop.advance(1500);
    EXPECT_EQ(date::now(), start + std::chrono::milliseconds(1500));
    EXPECT_EQ(loop.wallClockMs(), date::toMs(start) + 1500);
}

// Work posted from a worker thread is waited for and run on the loop's thread.
TEST(ManualRunLoop, RunUntilIdleWaitsForOutsideWork)
{
    ManualRunLoop loop;
    std::thread::id ranOn;
    loop.workStarted();
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loop.post([&] { ranOn = std::this_thread::get_id(); });
        loop.workFinished();
    });
    loop.runUntilIdle();
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(ManualRunLoop, RunPendingRunsWorkPostedMeanwhile)
{
    ManualRunLoop loop;
    std::vector<int> order;
    loop.post([&] {
        order.push_back(1);
        loop.post([&] { order.push_back(3); });
    });
    loop.post([&] { order.push_back(2); });
    EXPECT_EQ(loop.runPending(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

} // namespace
} // namespace tivora::platform::loop
