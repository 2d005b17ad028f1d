#pragma once

#include <string>
#include <string_view>

namespace tivora::platform::text {

// `text` without its leading and trailing white space (blanks, tabs, line ends).
std::string trimmed(std::string_view text);

} // namespace tivora::platform::text
