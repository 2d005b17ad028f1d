#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

#include "platform/loop/RunLoop.h"
#include "platform/loop/TimerQueue.h"

namespace tivora::platform::loop {

// A run loop for tests: time only moves when the test says so. While it lives it is
// the process's wall clock, so everything that asks for "now" sees virtual time.
class ManualRunLoop final : public RunLoop
{
public:
    // Starts the wall clock at `wallStart` (UTC) and the monotonic clock at 0.
    explicit ManualRunLoop(date::TimePoint wallStart = defaultStart());
    ~ManualRunLoop() override;
    ManualRunLoop(const ManualRunLoop&) = delete;
    ManualRunLoop& operator=(const ManualRunLoop&) = delete;

    void post(Task task) override;
    TimerId startTimer(std::int64_t delayMs, Task task) override;
    void cancelTimer(TimerId id) override;
    std::int64_t monotonicMs() const override;
    date::TimePoint now() const override;
    void workStarted() override;
    void workFinished() override;

    // Runs posted work, including work posted meanwhile, until none is left; returns
    // how many tasks ran. Timers do not fire.
    std::size_t runPending();
    // Moves both clocks forward by `ms`, firing every timer that falls due on the way
    // in due order (ties in start order), with the clocks at each timer's due time,
    // and running the work each one posts.
    void advance(std::int64_t ms);
    // Runs posted work and waits for outside work (worker threads) until both are done.
    void runUntilIdle();
    // Sets the wall clock without firing timers, as when the device's clock changes.
    void setWallClock(date::TimePoint wall);
    std::size_t activeTimers() const;

    static date::TimePoint defaultStart();

private:
    bool takeTask(Task& task);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Task> queue_;
    std::size_t outstanding_ = 0;
    std::int64_t monotonicMs_ = 0;
    // Read under mutex_, as everything it holds.
    TimerQueue timers_{[this] { return monotonicMs_; }};
    std::int64_t wallOffsetMs_;
    const date::Clock* previousClock_;
};

} // namespace tivora::platform::loop
