/*
 * Converts between bytes and hexadecimal text, two digits per byte with the high half first.
 * Reading goes through a digit lookup whose negative result fails the whole conversion, so partial
 * bytes are not returned.
 */
#include "platform/crypto/Hex.h"

namespace tivora::platform::crypto {

namespace {

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string toHex(std::span<const unsigned char> bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

std::optional<std::vector<unsigned char>> fromHex(std::string_view hex)
{
    // An even length keeps the read of hex[i + 1] below in range; empty text gives an empty
    // vector.
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = digitValue(hex[i]);
        int low = digitValue(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "a7" gives 10 << 4 | 7, which is 167.
        out.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    return out;
}

} // namespace tivora::platform::crypto
