/*
 * Draws 2000 ids, checks the text form of each, and gathers them in a set, whose final size falls
 * short if two ids are equal.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/crypto/RandomId.h"
#include "support/UuidText.h"

namespace tivora::platform::crypto {
namespace {

using test::isRandomUuidText;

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
