#pragma once

#include <optional>
#include <string>

namespace tivora::ui::views {

// The title a quick add gives its task: the typed text without the white space around
// it, or none when nothing else is left.
std::optional<std::string> quickAddTitle(const std::string& typed);

} // namespace tivora::ui::views
