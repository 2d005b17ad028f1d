#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tivora::model {

// The label of `code` in a table whose codes run from 0 (the empty label) upwards;
// none for a code the table does not hold.
template <std::size_t N> std::optional<std::string> labelOf(const char* const (&labels)[N], std::uint32_t code)
{
    if (code >= N)
        return std::nullopt;
    return std::string(labels[code]);
}

} // namespace tivora::model
