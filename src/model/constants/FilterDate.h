#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tivora::model {

// The due-date filter choices of a list; 0 is no filter.
struct FilterDate
{
    static constexpr std::uint32_t NONE = 0;
    static constexpr std::uint32_t OVERDUE = 1;
    static constexpr std::uint32_t ONE_WEEK = 2;
    static constexpr std::uint32_t TWO_WEEKS = 3;
    static constexpr std::uint32_t ONE_MONTH = 4;

    // The code's label; the empty text for 0, none for a code not in the table.
    static std::optional<std::string> getLabel(std::uint32_t code);
};

} // namespace tivora::model
