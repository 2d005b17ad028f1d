/*
 * Finds the first and last characters that are not blank and copies the span between them into a
 * new string.
 */
#include "platform/text/Trimmed.h"

namespace tivora::platform::text {

std::string trimmed(std::string_view text)
{
    static constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    // An empty or all-blank text ends here, so the second search always finds a character.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

} // namespace tivora::platform::text
