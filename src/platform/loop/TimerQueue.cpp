/*
 * Keeps timers sorted by due time and id, with a second map from id to sort key so that `cancel`
 * needs no search through the tasks. Both maps must change together.
 */
#include "platform/loop/TimerQueue.h"

#include <algorithm>

namespace tivora::platform::loop {

TimerId TimerQueue::start(std::int64_t delayMs, Task task)
{
    TimerId id = nextId_++;
    // Ids grow, so two timers due at 1050 keep their start order.
    Key key{monotonicMs_() + std::max<std::int64_t>(delayMs, 0), id};
    timers_.emplace(key, std::move(task));
    keys_.emplace(id, key);
    return id;
}

void TimerQueue::cancel(TimerId id)
{
    auto found = keys_.find(id);
    if (found == keys_.end())
        return;
    timers_.erase(found->second);
    keys_.erase(found);
}

std::optional<std::int64_t> TimerQueue::nextDue() const
{
    if (timers_.empty())
        return std::nullopt;
    return timers_.begin()->first.dueMs;
}

std::optional<TimerQueue::Due> TimerQueue::takeDue(std::int64_t nowMs)
{
    auto first = timers_.begin();
    if (first == timers_.end() || first->first.dueMs > nowMs)
        return std::nullopt;
    Due due{first->first.dueMs, std::move(first->second)};
    // Erased before the timer's own entry, which holds the id used here.
    keys_.erase(first->first.id);
    timers_.erase(first);
    return due;
}

} // namespace tivora::platform::loop
