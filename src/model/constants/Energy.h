#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tivora::model {

// The energy codes of a task.
struct Energy
{
    static constexpr std::uint32_t NONE = 0;
    static constexpr std::uint32_t LOW = 1;
    static constexpr std::uint32_t MEDIUM = 2;
    static constexpr std::uint32_t HIGH = 3;

    // The code's label; the empty text for 0, none for a code not in the table.
    static std::optional<std::string> getLabel(std::uint32_t code);
};

} // namespace tivora::model
