/*
 * Sorts due days into ranges whose limits are all worked out once, from a single time. codeOf
 * gives a day its one narrowest range, while matches tests a chosen range.
 */
#include "model/vos/lists/DueDateLimits.h"

#include "model/constants/FilterDate.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::model {

namespace date = platform::date;

DueDateLimits::DueDateLimits(date::TimePoint now)
    : today_(date::dayValue(now)), oneWeek_(date::dayValue(date::addWeeks(now, 1))),
      twoWeeks_(date::dayValue(date::addWeeks(now, 2))), oneMonth_(date::dayValue(date::addMonths(now, 1)))
{}

DueDateLimits DueDateLimits::current()
{
    return DueDateLimits(date::now());
}

std::uint32_t DueDateLimits::codeOf(const date::OptionalDate& dueDate) const
{
    if (!dueDate)
        return FilterDate::NONE;
    if (*dueDate <= today_)
        return FilterDate::OVERDUE;
    // The tests run from nearest to farthest, so a day five days ahead stops here although the
    // later limits hold it too.
    if (*dueDate <= oneWeek_)
        return FilterDate::ONE_WEEK;
    if (*dueDate <= twoWeeks_)
        return FilterDate::TWO_WEEKS;
    if (*dueDate <= oneMonth_)
        return FilterDate::ONE_MONTH;
    return FilterDate::NONE;
}

bool DueDateLimits::matches(std::uint32_t code, const date::OptionalDate& dueDate) const
{
    if (!dueDate)
        return false;
    switch (code) {
    case FilterDate::OVERDUE:
        return *dueDate <= today_;
    case FilterDate::ONE_WEEK:
        // With today the 10th, the 10th itself is OVERDUE only, while the 20th matches TWO_WEEKS
        // and ONE_MONTH but not this range.
        return *dueDate > today_ && *dueDate <= oneWeek_;
    case FilterDate::TWO_WEEKS:
        return *dueDate > today_ && *dueDate <= twoWeeks_;
    case FilterDate::ONE_MONTH:
        return *dueDate > today_ && *dueDate <= oneMonth_;
    default:
        return false;
    }
}

} // namespace tivora::model
