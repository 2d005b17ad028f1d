#pragma once

#include <string_view>

namespace tivora::platform::text {

// Whether `address` reads as one e-mail address: a local part of letters, digits and
// !#$%&'*+/=?^_`{|}~.- without leading, trailing or doubled dots, one "@", and a
// domain of at least two dot-separated labels of letters, digits and inner hyphens,
// the last of two or more letters.
bool isValidEmail(std::string_view address);

} // namespace tivora::platform::text
