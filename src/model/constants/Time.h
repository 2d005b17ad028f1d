#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tivora::model {

// The time-estimate codes of a task; with CUSTOM the estimate is the task's customTime in minutes.
struct Time
{
    static constexpr std::uint32_t NONE = 0;
    static constexpr std::uint32_t QUICK = 1;
    static constexpr std::uint32_t MEDIUM = 2;
    static constexpr std::uint32_t LONG = 3;
    static constexpr std::uint32_t CUSTOM = 4;

    // The code's label; the empty text for 0, none for a code not in the table.
    static std::optional<std::string> getLabel(std::uint32_t code);
};

} // namespace tivora::model
