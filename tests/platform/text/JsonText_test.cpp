#include <string>

#include <gtest/gtest.h>

#include "platform/text/JsonText.h"

namespace tivora::platform::text {
namespace {

using Problem = ParsedJson::Problem;

// Nesting is counted over objects and arrays as the parser meets them, whatever the
// texts inside hold; a text that is no JSON is told apart from one that is too deep.
TEST(JsonText, RefusesNestingBeyondTheLimitAndTellsItFromMalformedText)
{
    struct Case
    {
        const char* text;
        int limit;
        Problem problem;
    };
    const Case cases[] = {
        {R"("just a text")", 1, Problem::None},
        {R"(["[[[[{{{{"])", 1, Problem::None},
        {R"({"a":[{"b":[]}]})", 4, Problem::None},
        {R"({"a":[{"b":[]}]})", 3, Problem::TooDeep},
        {R"([[], {}, [[]]])", 2, Problem::TooDeep},
        {R"([[], {}, [1]])", 2, Problem::None},
        {R"([[[[[[[[)", 3, Problem::TooDeep},
        {R"([1, 2)", 3, Problem::Malformed},
        {"", 3, Problem::Malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = parseJson(c.text, c.limit);
        EXPECT_EQ(parsed.problem, c.problem);
        EXPECT_EQ(parsed.value.is_discarded(), c.problem != Problem::None);
    }
}

} // namespace
} // namespace tivora::platform::text
