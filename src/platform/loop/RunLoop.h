#pragma once

#include "platform/date/Clock.h"

#include <cstdint>
#include <functional>

namespace tivora::platform::loop {

using TimerId = std::uint64_t;

// The one loop that drives the app thread. Work posted from any thread runs on the
// loop's thread in a later turn; timers are one-shot.
class RunLoop : public date::Clock
{
public:
    using Task = std::function<void()>;

    ~RunLoop() override = default;

    // Thread-safe: queues `task` to run on the loop thread.
    virtual void post(Task task) = 0;
    virtual TimerId startTimer(std::int64_t delayMs, Task task) = 0;
    virtual void cancelTimer(TimerId id) = 0;
    virtual std::int64_t monotonicMs() const = 0;
    // Wall clock, UTC.
    std::int64_t wallClockMs() const { return now().time_since_epoch().count(); }

    // Worker threads announce work that will post back later, so a test loop can wait
    // for it (thread-safe).
    virtual void workStarted() = 0;
    virtual void workFinished() = 0;
};

// Marks one piece of outside work as outstanding for as long as it lives.
class PendingWork
{
public:
    explicit PendingWork(RunLoop& loop) : loop_(&loop) { loop_->workStarted(); }
    PendingWork(PendingWork&& other) noexcept : loop_(other.loop_) { other.loop_ = nullptr; }
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    PendingWork& operator=(PendingWork&&) = delete;
    ~PendingWork()
    {
        if (loop_)
            loop_->workFinished();
    }

private:
    RunLoop* loop_;
};

} // namespace tivora::platform::loop
