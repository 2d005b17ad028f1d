#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/loop/RunLoop.h"

namespace tivora::platform::loop {

// The one-shot timers of a run loop, in due order (ties in start order), on the
// monotonic clock the loop hands it. Not thread-safe: the loop guards it with its lock.
class TimerQueue
{
public:
    using Task = RunLoop::Task;
    // A timer taken out of the queue to run.
    struct Due
    {
        std::int64_t dueMs;
        Task task;
    };

    explicit TimerQueue(std::function<std::int64_t()> monotonicMs) : monotonicMs_(std::move(monotonicMs)) {}

    // Due `delayMs` from the clock's now; a negative delay counts as none.
    TimerId start(std::int64_t delayMs, Task task);
    // A timer that fired or was cancelled is ignored.
    void cancel(TimerId id);
    // The due time of the first timer; none while no timer waits.
    std::optional<std::int64_t> nextDue() const;
    // Takes out the first timer when it is due at `nowMs`.
    std::optional<Due> takeDue(std::int64_t nowMs);
    std::size_t size() const { return timers_.size(); }

private:
    struct Key
    {
        std::int64_t dueMs;
        TimerId id;
        auto operator<=>(const Key&) const = default;
    };

    std::function<std::int64_t()> monotonicMs_;
    std::map<Key, Task> timers_;
    std::map<TimerId, Key> keys_;
    TimerId nextId_ = 1;
};

} // namespace tivora::platform::loop
