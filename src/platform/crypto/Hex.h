#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tivora::platform::crypto {

// Two lower-case hexadecimal digits per byte.
std::string toHex(std::span<const unsigned char> bytes);
// Reads digits of either case; none for an odd length or any other character.
std::optional<std::vector<unsigned char>> fromHex(std::string_view hex);

} // namespace tivora::platform::crypto
