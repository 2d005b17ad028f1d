/*
 * Keeps virtual time in two numbers: a monotonic count that moves only in `advance`, and an offset
 * that added to it gives the wall clock. Tasks and timers run on the calling thread with the lock
 * released, so they may post or start timers themselves. Worker threads take part by posting and
 * by the count of outstanding work.
 */
#include "platform/loop/ManualRunLoop.h"

namespace tivora::platform::loop {

ManualRunLoop::ManualRunLoop(date::TimePoint wallStart)
    : wallOffsetMs_(date::toMs(wallStart)), previousClock_(date::installClock(this))
{}

ManualRunLoop::~ManualRunLoop()
{
    // Puts back the clock found at construction, so nested loops must be destroyed in reverse
    // order.
    date::installClock(previousClock_);
}

date::TimePoint ManualRunLoop::defaultStart()
{
    // Friday 7 March 2025, 14:05:09 UTC: a weekday in the middle of a month, away
    // from any daylight-saving change.
    return date::fromMs(1741356309000);
}

void ManualRunLoop::post(Task task)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    changed_.notify_all();
}

TimerId ManualRunLoop::startTimer(std::int64_t delayMs, Task task)
{
    std::lock_guard lock(mutex_);
    // The queue's clock reads `monotonicMs_` directly; calling monotonicMs() here would lock the
    // mutex a second time.
    return timers_.start(delayMs, std::move(task));
}

void ManualRunLoop::cancelTimer(TimerId id)
{
    std::lock_guard lock(mutex_);
    timers_.cancel(id);
}

std::int64_t ManualRunLoop::monotonicMs() const
{
    std::lock_guard lock(mutex_);
    return monotonicMs_;
}

date::TimePoint ManualRunLoop::now() const
{
    std::lock_guard lock(mutex_);
    return date::fromMs(wallOffsetMs_ + monotonicMs_);
}

void ManualRunLoop::workStarted()
{
    std::lock_guard lock(mutex_);
    ++outstanding_;
}

void ManualRunLoop::workFinished()
{
    {
        std::lock_guard lock(mutex_);
        --outstanding_;
    }
    changed_.notify_all();
}

bool ManualRunLoop::takeTask(Task& task)
{
    std::lock_guard lock(mutex_);
    if (queue_.empty())
        return false;
    task = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

std::size_t ManualRunLoop::runPending()
{
    std::size_t ran = 0;
    Task task;
    while (takeTask(task)) {
        task();
        ++ran;
    }
    return ran;
}

void ManualRunLoop::advance(std::int64_t ms)
{
    // Work already posted runs at the old time, so timers it starts count from there.
    runPending();
    std::int64_t target;
    {
        std::lock_guard lock(mutex_);
        target = monotonicMs_ + std::max<std::int64_t>(ms, 0);
    }
    for (;;) {
        Task task;
        {
            std::lock_guard lock(mutex_);
            // Asked afresh each round, so timers started on the way fire too: with a task that
            // restarts its 100 ms timer, advancing 250 from 0 fires at 100 and 200, and the clock
            // ends at 250.
            auto due = timers_.takeDue(target);
            if (!due)
                break;
            monotonicMs_ = due->dueMs;
            task = std::move(due->task);
        }
        task();
        runPending();
    }
    std::lock_guard lock(mutex_);
    monotonicMs_ = target;
}

void ManualRunLoop::runUntilIdle()
{
    for (;;) {
        runPending();
        std::unique_lock lock(mutex_);
        // Wakes for new work as well as for the end of outside work; only when both are done under
        // the same lock does the loop return.
        changed_.wait(lock, [this] { return !queue_.empty() || outstanding_ == 0; });
        if (queue_.empty() && outstanding_ == 0)
            return;
    }
}

void ManualRunLoop::setWallClock(date::TimePoint wall)
{
    std::lock_guard lock(mutex_);
    // With the monotonic clock at 500 and a wall time of 10000 the offset is 9500, so 100 ms later
    // the wall clock reads 10100.
    wallOffsetMs_ = date::toMs(wall) - monotonicMs_;
}

std::size_t ManualRunLoop::activeTimers() const
{
    std::lock_guard lock(mutex_);
    return timers_.size();
}

} // namespace tivora::platform::loop
