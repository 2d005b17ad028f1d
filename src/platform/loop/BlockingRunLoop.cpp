/*
 * Serves posted tasks and due timers one at a time on the thread that calls `run` or
 * `runUntilIdle`, sleeping on a condition variable in between. Other threads only change the
 * queue, the timers, the work count or the quit flag under the mutex, then wake the sleeper where
 * the change could matter to it.
 */
#include "platform/loop/BlockingRunLoop.h"

#include <chrono>

namespace tivora::platform::loop {

namespace {
std::int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

BlockingRunLoop::BlockingRunLoop() : timers_(steadyMs) {}

void BlockingRunLoop::post(Task task)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    changed_.notify_all();
}

TimerId BlockingRunLoop::startTimer(std::int64_t delayMs, Task task)
{
    std::lock_guard lock(mutex_);
    TimerId id = timers_.start(delayMs, std::move(task));
    // The loop may be asleep until a later timer, or without limit, and must work out its wait
    // again.
    changed_.notify_all();
    return id;
}

void BlockingRunLoop::cancelTimer(TimerId id)
{
    std::lock_guard lock(mutex_);
    // Needs no wake-up: a wait meant for this timer ends at the old time and finds nothing due.
    timers_.cancel(id);
}

std::int64_t BlockingRunLoop::monotonicMs() const
{
    return steadyMs();
}

date::TimePoint BlockingRunLoop::now() const
{
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void BlockingRunLoop::workStarted()
{
    std::lock_guard lock(mutex_);
    ++outstanding_;
}

void BlockingRunLoop::workFinished()
{
    {
        std::lock_guard lock(mutex_);
        --outstanding_;
    }
    changed_.notify_all();
}

bool BlockingRunLoop::serveOne(bool returnWhenIdle)
{
    Task task;
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Looked at before the queue, so work still queued at a quit stays there.
            if (quit_)
                return false;
            if (!queue_.empty()) {
                task = std::move(queue_.front());
                queue_.pop_front();
                break;
            }
            // Due timers come after posted work, so a task already queued runs before a timer that
            // is due.
            if (auto due = timers_.takeDue(steadyMs())) {
                task = std::move(due->task);
                break;
            }
            if (returnWhenIdle && outstanding_ == 0)
                return false;
            if (auto next = timers_.nextDue())
                changed_.wait_for(lock, std::chrono::milliseconds(*next - steadyMs()));
            else
                changed_.wait(lock);
        }
    }
    // Run without the lock, since the task may itself post, start timers or quit, and the mutex is
    // not recursive.
    task();
    return true;
}

void BlockingRunLoop::run()
{
    while (serveOne(false)) {
    }
    std::lock_guard lock(mutex_);
    // Cleared on the way out so that the loop can run again.
    quit_ = false;
}

void BlockingRunLoop::quit()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
}

void BlockingRunLoop::runUntilIdle()
{
    while (serveOne(true)) {
    }
}

} // namespace tivora::platform::loop
