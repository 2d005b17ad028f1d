#pragma once

#include <optional>
#include <string>

namespace tivora::platform::crypto {

// A random UUID (version 4, lower-case text) drawn from the cryptographic random
// source, for identifiers that others must not be able to guess or that must not
// collide across devices. None when that source fails; there is no weaker fallback.
std::optional<std::string> randomUuid();

} // namespace tivora::platform::crypto
