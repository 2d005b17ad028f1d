/*
 * Trims white space from both ends of typed text and yields nothing for blank input.
 */
#include "ui/views/taskList/QuickAddTitle.h"

namespace tivora::ui::views {

std::optional<std::string> quickAddTitle(const std::string& typed)
{
    static constexpr const char* blanks = " \t\n\r\f\v";
    const auto first = typed.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::nullopt;
    const auto last = typed.find_last_not_of(blanks);
    // For " buy milk " first is 1 and last is 8, so 8 characters are kept.
    return typed.substr(first, last - first + 1);
}

} // namespace tivora::ui::views
