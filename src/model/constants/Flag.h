#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tivora::model {

// The flag codes of a task: 0 none, 1 to 3 the colours.
struct Flag
{
    static constexpr std::uint32_t NONE = 0;
    static constexpr std::uint32_t TYPE_A = 1;
    static constexpr std::uint32_t TYPE_B = 2;
    static constexpr std::uint32_t TYPE_C = 3;

    // The code's label; the empty text for 0, none for a code not in the table.
    static std::optional<std::string> getLabel(std::uint32_t code);
};

} // namespace tivora::model
