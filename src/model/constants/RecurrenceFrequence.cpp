/*
 * Finds the display label of a recurrence frequency by scanning a small fixed table.
 */
#include "model/constants/RecurrenceFrequence.h"

namespace tivora::model {

std::optional<std::string> RecurrenceFrequence::getLabel(std::string_view frequency)
{
    struct Entry
    {
        std::string_view frequency;
        const char* label;
    };
    static constexpr Entry labels[] = {{DAILY, "Daily"}, {WEEKLY, "Weekly"}, {MONTHLY, "Monthly"}, {YEARLY, "Yearly"}};
    // The match is exact, including case: "WEEKLY" gives "Weekly", while "weekly" falls through to
    // none.
    for (const Entry& entry : labels)
        if (entry.frequency == frequency)
            return std::string(entry.label);
    return std::nullopt;
}

} // namespace tivora::model
