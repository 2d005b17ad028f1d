/*
 * Translates a repeat editor's choice through two constant tables, one from kind to rule frequency
 * and one from editor id to label, both searched by the same lookup. The start date is kept as a
 * day value and turned into local midnight, or back, only in the two local-date methods.
 */
#include "model/vos/RecurringOption.h"

#include "model/constants/RecurrenceFrequence.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::model {

namespace {

struct Pair
{
    // A view, so that == compares characters; two const char* would compare addresses.
    std::string_view key;
    const char* value;
};

// Several kinds share one frequency: DAILY_MULTIPLE with an interval of 3 still gives DAILY, as
// the interval is kept apart. NONE has no row, so its lookup ends in null.
constexpr Pair frequencies[] = {
    {RecurringOption::DAILY, RecurrenceFrequence::DAILY},
    {RecurringOption::DAILY_MULTIPLE, RecurrenceFrequence::DAILY},
    {RecurringOption::WEEKLY, RecurrenceFrequence::WEEKLY},
    {RecurringOption::WEEKLY_MULTIPLE, RecurrenceFrequence::WEEKLY},
    {RecurringOption::WEEKLY_DAY_OF_WEEK, RecurrenceFrequence::WEEKLY},
    {RecurringOption::MONTHLY, RecurrenceFrequence::MONTHLY},
    {RecurringOption::MONTHLY_MULTIPLE, RecurrenceFrequence::MONTHLY},
    {RecurringOption::MONTHLY_BY_DAY, RecurrenceFrequence::MONTHLY},
    {RecurringOption::MONTHLY_LAST_DAY, RecurrenceFrequence::MONTHLY},
    {RecurringOption::YEARLY, RecurrenceFrequence::YEARLY},
    {RecurringOption::YEARLY_MULTIPLE, RecurrenceFrequence::YEARLY},
};

constexpr Pair uiLabels[] = {
    {RecurringOption::UI_NONE, "Never"},
    {RecurringOption::UI_DAILY, "Every day"},
    {RecurringOption::UI_WEEKLY, "Every week"},
    {RecurringOption::UI_MONTHLY, "Every month"},
    {RecurringOption::UI_YEARLY, "Every year"},
    {RecurringOption::UI_MULTIPLE, "Every \"x\" period"},
    {RecurringOption::UI_WEEKLY_DAY_OF_WEEK, "On days of the week"},
    {RecurringOption::UI_DAY_OF_MONTH, "Every \"x\" day of each month"},
};

template <std::size_t N> const char* lookup(const Pair (&table)[N], std::string_view key)
{
    for (const Pair& pair : table)
        if (pair.key == key)
            return pair.value;
    return nullptr;
}

} // namespace

std::optional<std::string> RecurringOption::getUILabel(std::string_view id)
{
    if (const char* label = lookup(uiLabels, id))
        return std::string(label);
    return std::nullopt;
}

std::string RecurringOption::frequency() const
{
    const char* frequency = type_ ? lookup(frequencies, *type_) : nullptr;
    // Null has to become the empty text here, because building a std::string from a null pointer
    // is undefined.
    return frequency ? frequency : "";
}

RecurringOption::Date RecurringOption::localStartDate() const
{
    if (!startOnDate_)
        return std::nullopt;
    return platform::date::localMidnightOfDayValue(*startOnDate_);
}

void RecurringOption::setLocalStartDate(Date local)
{
    startOnDate_ = local ? Date{platform::date::dayValue(*local)} : std::nullopt;
}

} // namespace tivora::model
