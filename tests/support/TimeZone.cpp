/*
 * Sets the TZ environment variable for the object's lifetime and restores it afterwards, calling
 * tzset after each change so the C library rereads it.
 */
#include "support/TimeZone.h"

#include <cstdlib>
#include <ctime>

namespace tivora::test {

ScopedTimeZone::ScopedTimeZone(const std::string& zone)
{
    if (const char* current = std::getenv("TZ"))
        previous_ = current;
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    // An empty previous_ means TZ was not set at all, which differs from being set to an empty
    // string.
    if (previous_)
        setenv("TZ", previous_->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace tivora::test
