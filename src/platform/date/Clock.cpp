/*
 * Reads the process clock through one atomic pointer, where null falls back to the system clock;
 * installing a clock takes no ownership of it.
 */
#include "platform/date/Clock.h"

#include <atomic>

namespace tivora::platform::date {

namespace {
std::atomic<const Clock*> installed{nullptr};
}

TimePoint now()
{
    if (const Clock* clock = installed.load())
        return clock->now();
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

const Clock* installClock(const Clock* clock)
{
    return installed.exchange(clock);
}

} // namespace tivora::platform::date
