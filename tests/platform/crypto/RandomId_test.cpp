#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/crypto/RandomId.h"

namespace tivora::platform::crypto {
namespace {

// 8-4-4-4-12 lower-case hexadecimal digits, version 4, RFC 4122 variant: the same
// text form as every other id of the app.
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

TEST(RandomId, GivesDistinctVersionFourUuids)
{
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        auto id = randomUuid();
        ASSERT_TRUE(id);
        ASSERT_TRUE(isRandomUuidText(*id)) << *id;
        seen.insert(*id);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

} // namespace
} // namespace tivora::platform::crypto
