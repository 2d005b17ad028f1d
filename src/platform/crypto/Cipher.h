#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tivora::platform::crypto {

// AES-128 in ECB mode with PKCS#5 padding, the form in which the account password is
// stored. The key is 32 hexadecimal digits and always comes from the caller (a build
// setting); a key of any other form gives none.

// The cipher text of `text`'s bytes as lower-case hexadecimal text.
std::optional<std::string> encrypt(std::string_view text, std::string_view hexKey);
// The clear text of a hexadecimal cipher text; none when the text is not hexadecimal,
// not a whole number of 16-byte blocks, or its padding is wrong after deciphering,
// so the caller can keep what it had.
std::optional<std::string> decrypt(std::string_view hex, std::string_view hexKey);

} // namespace tivora::platform::crypto
