#pragma once

#include <chrono>
#include <optional>

namespace tivora::platform::date {

// An instant, in milliseconds since the epoch (UTC).
using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;
using OptionalDate = std::optional<TimePoint>;

inline TimePoint fromMs(std::int64_t ms)
{
    return TimePoint{std::chrono::milliseconds{ms}};
}
inline std::int64_t toMs(TimePoint t)
{
    return t.time_since_epoch().count();
}

class Clock
{
public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

// The wall clock the whole process reads. Value objects work out "today" on every
// read, so they cannot be handed a clock; tests install a virtual one instead.
TimePoint now();
// Makes `now()` read `clock` until the returned previous clock is put back; nullptr
// means the system clock.
const Clock* installClock(const Clock* clock);

} // namespace tivora::platform::date
