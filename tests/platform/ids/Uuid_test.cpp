/*
 * Draws 5000 ids, checks the form of each with a shared helper, and collects them in a set, whose
 * size would fall short after a repeat.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/ids/Uuid.h"
#include "support/UuidText.h"

namespace tivora::platform::ids {
namespace {

using test::isRandomUuidText;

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
