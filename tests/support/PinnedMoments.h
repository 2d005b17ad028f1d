#pragma once

#include <ostream>
#include <vector>

#include "platform/date/LocalCalendar.h"

namespace tivora::test {

// A moment the clock is pinned at, as a local time of the zone under test.
struct PinnedMoment
{
    const char* name;
    platform::date::CalendarFields local;
};

inline void PrintTo(const PinnedMoment& moment, std::ostream* out)
{
    *out << moment.name;
}

// The moments the suites that depend on the local day run at: the middle and both
// edges of a day, the daylight-saving days on either side of the Atlantic (and the eve
// of the European one), the end of a month and the end of a year.
inline const std::vector<PinnedMoment>& pinnedMoments()
{
    static const std::vector<PinnedMoment> moments{
        {"midday", {2025, 3, 14, 12, 0, 0, 0}},
        {"just after midnight", {2025, 3, 14, 0, 0, 0, 1}},
        {"just before midnight", {2025, 3, 14, 23, 59, 59, 999}},
        {"eve of the European spring change", {2025, 3, 29, 23, 59, 59, 999}},
        {"European spring change", {2025, 3, 30, 23, 59, 59, 999}},
        {"American spring change", {2025, 3, 9, 0, 0, 0, 1}},
        {"American autumn change at half past midnight", {2025, 11, 2, 0, 30, 0, 0}},
        {"American autumn change", {2025, 11, 2, 23, 59, 59, 999}},
        {"end of January", {2025, 1, 31, 0, 0, 0, 1}},
        {"new year's eve", {2025, 12, 31, 23, 59, 59, 999}},
    };
    return moments;
}

} // namespace tivora::test
