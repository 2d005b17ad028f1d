#pragma once

#include <cstddef>
#include <string>

namespace tivora::test {

// 8-4-4-4-12 lower-case hexadecimal digits, version 4 (random), RFC 4122 variant: the
// text form of every id of the app.
inline bool isRandomUuidText(const std::string& id)
{
    if (id.size() != 36)
        return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        char c = id[i];
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return id[14] == '4' && std::string("89ab").find(id[19]) != std::string::npos;
}

} // namespace tivora::test
