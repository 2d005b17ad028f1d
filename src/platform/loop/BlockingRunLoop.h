#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/loop/RunLoop.h"
#include "platform/loop/TimerQueue.h"

namespace tivora::platform::loop {

// A run loop on real time for the executable before it has a window: `run` serves
// posted work and timers on the calling thread until `quit`.
class BlockingRunLoop final : public RunLoop
{
public:
    BlockingRunLoop();

    void post(Task task) override;
    TimerId startTimer(std::int64_t delayMs, Task task) override;
    void cancelTimer(TimerId id) override;
    std::int64_t monotonicMs() const override;
    date::TimePoint now() const override;
    void workStarted() override;
    void workFinished() override;

    void run();
    // Thread-safe; `run` returns once the task in progress ends.
    void quit();
    // Serves the loop until no work is queued or outstanding; timers do not keep it.
    void runUntilIdle();

private:
    // Runs one posted task or due timer, waiting for one; false once quit, or, when
    // `returnWhenIdle`, once nothing is queued or outstanding.
    bool serveOne(bool returnWhenIdle);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> queue_;
    TimerQueue timers_;
    std::size_t outstanding_ = 0;
    bool quit_ = false;
};

} // namespace tivora::platform::loop
