#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/ids/Uuid.h"

namespace tivora::platform::ids {
namespace {

// 8-4-4-4-12 lower-case hexadecimal digits, version 4 (random), RFC 4122 variant.
bool isRandomUuidText(const std::string& id)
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

TEST(Uuid, NewIdsAreLowerCaseRandomUuidsAndUnique)
{
    std::set<std::string> seen;
    for (int i = 0; i < 5000; ++i) {
        std::string id = newId();
        ASSERT_TRUE(isRandomUuidText(id)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 5000u);
}

} // namespace
} // namespace tivora::platform::ids
