#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tivora::model {

// The frequencies of a recurrence rule.
struct RecurrenceFrequence
{
    static constexpr const char* DAILY = "DAILY";
    static constexpr const char* WEEKLY = "WEEKLY";
    static constexpr const char* MONTHLY = "MONTHLY";
    static constexpr const char* YEARLY = "YEARLY";

    // "Daily", "Weekly", "Monthly" or "Yearly"; none for any other text.
    static std::optional<std::string> getLabel(std::string_view frequency);
};

} // namespace tivora::model
