#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sync/PullLists.h"

namespace tivora::sync {
namespace {

using Ids = std::vector<std::string>;
using nlohmann::json;

Ids left(const PullLists& lists, const std::string& entityType)
{
    const auto ids = lists.of(entityType);
    return {ids.begin(), ids.end()};
}

// Taking fetched ids out of a list leaves every other id in its order, wherever the
// fetched ones stood and however often they were listed.
TEST(PullListsTest, RemoveTakesEveryOccurrenceOfTheFetchedIds)
{
    struct Case
    {
        const char* scenario;
        Ids listed;
        Ids done;
        Ids expected;
    };
    const Case cases[] = {
        {"the first ones", {"a", "b", "c", "d"}, {"a", "b"}, {"c", "d"}},
        {"the first ones, reported in another order", {"a", "b", "c", "d"}, {"b", "a"}, {"c", "d"}},
        {"all of them", {"a", "b"}, {"a", "b"}, {}},
        {"ones further down", {"a", "b", "c", "d"}, {"b", "d"}, {"a", "c"}},
        {"an id listed twice", {"a", "b", "a", "c"}, {"a"}, {"b", "c"}},
        {"an id reported twice", {"a", "b", "c"}, {"a", "a"}, {"b", "c"}},
        {"an id the list lacks", {"a", "b", "c"}, {"a", "z"}, {"b", "c"}},
        {"more ids than are left", {"a"}, {"a", "b"}, {}},
        {"nothing", {"a", "b"}, {}, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        auto lists = PullLists::fromAnswer(json{{"tasks", c.listed}}).value();
        lists.remove("TASK", c.done);
        EXPECT_EQ(left(lists, "TASK"), c.expected);
    }
}

// What is left is passed on to each fetch: a copy taken before a removal keeps every
// id, two walks from one answer take their ids apart, and equal contents compare equal
// however they were reached.
TEST(PullListsTest, CopiesKeepWhatWasLeftWhenTheyWereTaken)
{
    // given an answer's lists and a copy of them
    const auto answer = PullLists::fromAnswer(json{{"tasks", {"a", "b", "c", "d"}}, {"tags", {"g1"}}}).value();
    auto walked = answer;
    // when the walk takes the first ids, then one further down, from its copy
    walked.remove("TASK", {"a", "b"});
    auto branch = walked;
    walked.remove("TASK", {"d"});
    branch.remove("TASK", {"c"});
    // then each copy holds what it was left
    EXPECT_EQ(left(answer, "TASK"), (Ids{"a", "b", "c", "d"}));
    EXPECT_EQ(left(walked, "TASK"), (Ids{"c"}));
    EXPECT_EQ(left(branch, "TASK"), (Ids{"d"}));
    EXPECT_EQ(left(walked, "TAG"), (Ids{"g1"}));
    // and lists with the same ids left are equal
    const auto same = PullLists::fromAnswer(json{{"tasks", {"c"}}, {"tags", {"g1"}}}).value();
    EXPECT_EQ(walked, same);
    EXPECT_FALSE(branch == same);
    EXPECT_FALSE(answer == walked);
}

} // namespace
} // namespace tivora::sync
