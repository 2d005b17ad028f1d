#pragma once

#include <cstdint>

#include "platform/date/Clock.h"

namespace tivora::model {

// The due-date ranges of the list filters (FilterDate codes), from one reading of the
// clock. A due date is a day value, so it is compared by day: "overdue" is a due day of
// today or earlier, and the ranges end with the local days one week, two weeks and one
// month ahead. Comparing by day keeps a task due tomorrow out of "overdue" west of UTC
// in the evening, and a task due today in it east of UTC in the morning.
class DueDateLimits
{
public:
    explicit DueDateLimits(platform::date::TimePoint now);
    // The limits as of the process clock's current time.
    static DueDateLimits current();

    // The code of the first range that holds the due day; FilterDate::NONE without a due
    // date or for a later one.
    std::uint32_t codeOf(const platform::date::OptionalDate& dueDate) const;
    // Whether the due day lies in the range of a filter choice. The ranges 2 to 4 take in
    // the shorter ones (the two-week choice also shows what is due within a week); an
    // unknown code matches nothing.
    bool matches(std::uint32_t code, const platform::date::OptionalDate& dueDate) const;

private:
    platform::date::TimePoint today_;
    platform::date::TimePoint oneWeek_;
    platform::date::TimePoint twoWeeks_;
    platform::date::TimePoint oneMonth_;
};

} // namespace tivora::model
