/*
 * Checks trimmed against pairs of given and expected text, tracing the given one on failure.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/text/Trimmed.h"

namespace tivora::platform::text {
namespace {

TEST(Trimmed, DropsWhiteSpaceAtBothEndsOnly)
{
    // Text of nothing but white space comes out empty. The last pair puts non-ASCII letters at
    // both ends, whose bytes must survive.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {" \t\r\n\f\v", ""},
        {"word", "word"},
        {"  two words \n", "two words"},
        {"\tinner \t gaps\t", "inner \t gaps"},
        {"Été ", "Été"},
    };
    for (const auto& [given, expected] : cases) {
        SCOPED_TRACE(given);
        EXPECT_EQ(trimmed(given), expected);
    }
}

} // namespace
} // namespace tivora::platform::text
