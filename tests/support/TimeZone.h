#pragma once

#include <optional>
#include <string>

namespace tivora::test {

// Sets the process's time zone (a POSIX TZ rule such as "JST-9") for as long as it
// lives, then restores the one before.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const std::string& zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace tivora::test
