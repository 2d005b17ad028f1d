/*
 * Builds an identifier from 16 random bytes: two of them are masked to carry the version and
 * variant, then the 32 hexadecimal digits are cut into groups of 8, 4, 4, 4 and 12.
 */
#include "platform/crypto/RandomId.h"

#include <array>

#include <openssl/rand.h>

#include "platform/crypto/Hex.h"

namespace tivora::platform::crypto {

std::optional<std::string> randomUuid()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        return std::nullopt;
    // The low half stays random: 0xab becomes 0x4b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80); // RFC 4122 variant
    std::string hex = toHex(bytes);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

} // namespace tivora::platform::crypto
