#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/vos/DayOfWeek.h"
#include "platform/date/Clock.h"

namespace tivora::utils {

// Walks one rule's periods from a series start and expands each period into days with
// the rule's by-lists (iCalendar's order and value conventions). Days are day values:
// 00:00 UTC of a calendar day, in UTC calendar arithmetic. A walker keeps nothing
// between calls.
class RecurringUtils
{
public:
    // "DAILY", "WEEKLY", "MONTHLY" or "YEARLY"; any other frequency gives no days.
    std::optional<std::string> frequency{};
    // No day after this one; none = no end date.
    platform::date::OptionalDate until{};
    // Stop at this many days; below 1 = no count.
    int count = -1;
    // Periods advance by this many days, weeks, months or years; below 1 counts as 1.
    int interval = 1;
    std::vector<model::DayOfWeek> dayList{};
    std::vector<int> monthDayList{};
    std::vector<int> yearDayList{};
    std::vector<int> weekNoList{};
    std::vector<int> monthList{};
    std::vector<int> setPosList{};

    // The walk gives up after this many periods, or once its periods span
    // MAX_SPAN_YEARS, and returns what it has found.
    static constexpr int MAX_PERIODS = 20000;
    static constexpr int MAX_SPAN_YEARS = 400;

    // The rule's days from `from` to `to` (none = open end), ascending. The series
    // start is read as its UTC day; periods are counted from it. With `maxCount` of 1
    // or more the walk stops after the period in which that many days are reached.
    std::vector<platform::date::TimePoint> getDates(platform::date::TimePoint seriesStart,
                                                    platform::date::TimePoint from,
                                                    platform::date::OptionalDate to = std::nullopt,
                                                    int maxCount = 0) const;
    // The rule's days after `after` up to `to`, whichever period they belong to: a
    // period dated on or before `after` still gives its later days. A walk that ended
    // on `after` goes on this way without losing the rest of its last period.
    std::vector<platform::date::TimePoint> getDatesAfter(platform::date::TimePoint seriesStart,
                                                         platform::date::TimePoint after,
                                                         platform::date::OptionalDate to = std::nullopt,
                                                         int maxCount = 0) const;

    std::string toString() const;

private:
    enum class EarlyPeriods { SkippedWhole, KeptWhenTheyReachFrom };
    std::vector<platform::date::TimePoint> walkFrom(platform::date::TimePoint seriesStart,
                                                    platform::date::TimePoint from, platform::date::OptionalDate to,
                                                    int maxCount, EarlyPeriods earlyPeriods) const;
};

} // namespace tivora::utils
