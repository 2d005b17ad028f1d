#include "model/vos/Recurrence.h"

// The rule's behaviour (differences, row forms, text, expansion) is filled in with the
// rule itself; these keep the class linkable meanwhile.
namespace tivora::model {

std::vector<std::string> Recurrence::getDifferences(const ISyncable&) const
{
    return {};
}

std::optional<TypedValue> Recurrence::readProperty(std::string_view) const
{
    return std::nullopt;
}

std::string Recurrence::daysOfWeekString() const
{
    return {};
}

void Recurrence::setDaysOfWeekString(const Text&) {}
void Recurrence::setDaysOfMonthString(const Text&) {}
void Recurrence::setDaysOfYearString(const Text&) {}
void Recurrence::setWeeksOfYearString(const Text&) {}
void Recurrence::setMonthsOfYearString(const Text&) {}
void Recurrence::setPositionsString(const Text&) {}

} // namespace tivora::model
