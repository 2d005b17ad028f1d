#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/styles/StyleValue.h"

namespace tivora::platform::ui {

// Hashes style names so that a table can be asked with a string_view.
struct StyleNameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Values by style name.
using StyleTable = std::unordered_map<std::string, StyleValue, StyleNameHash, std::equal_to<>>;

} // namespace tivora::platform::ui
