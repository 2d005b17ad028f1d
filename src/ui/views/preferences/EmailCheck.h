#pragma once

#include <string>

namespace tivora::ui::views {

// The error text of an e-mail input, already trimmed: empty when the address reads as
// one.
std::string emailError(const std::string& address);

} // namespace tivora::ui::views
