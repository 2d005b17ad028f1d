#include <gtest/gtest.h>

#include "data/MultipleResultHandler.h"
#include "support/DatabaseFixture.h"
#include "support/SampleTag.h"

namespace tivora::data {
namespace {

class MultipleResultHandlerTest : public test::DatabaseFixture
{
protected:
    std::shared_ptr<MultipleResultHandler> sequence(bool emptyResultAsArray)
    {
        MultipleResultHandler::Token token(loop);
        answer = test::listen(token);
        return std::make_shared<MultipleResultHandler>(token, service(), emptyResultAsArray);
    }

    std::shared_ptr<test::Answer<KeyedResult>> answer;
};

// Keys collect rows only when the sequence is made to: then a query that matched
// nothing gives an empty list, else every key ends absent.
TEST_F(MultipleResultHandlerTest, KeysHoldListsOrAbsentValues)
{
    exec("INSERT INTO tag (id, name) VALUES ('t1', 'home');");
    for (bool asArray : {true, false}) {
        auto steps = sequence(asArray);
        steps->addStatement("tags", "SELECT * FROM tag");
        steps->addStatement("none", "SELECT * FROM project");
        steps->start();
        settle();
        SCOPED_TRACE(asArray ? "as array" : "absent");
        ASSERT_TRUE(answer->result);
        const KeyedResult& keyed = *answer->result;
        ASSERT_TRUE(keyed.has("tags") && keyed.has("none"));
        if (asArray) {
            EXPECT_EQ(keyed.rowsAs<test::SampleTag>("tags")->front()->name(), "home");
            ASSERT_TRUE(keyed.entries.at("none"));
            EXPECT_TRUE(keyed.entries.at("none")->empty());
        } else {
            EXPECT_FALSE(keyed.entries.at("tags"));
            EXPECT_FALSE(keyed.entries.at("none"));
        }
    }
}

TEST_F(MultipleResultHandlerTest, StepsSharingAKeyJoinTheirRowsInStepOrder)
{
    auto steps = sequence(true);
    steps->addStatement("ids", "SELECT 'b' AS id");
    steps->addStatement("ids", "SELECT 'a' AS id UNION ALL SELECT 'c'");
    steps->start();
    settle();
    ASSERT_TRUE(answer->result);
    const auto& ids = *answer->result->entries.at("ids");
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids[0].at("id"), platform::fields::Value{"b"});
    EXPECT_EQ(ids[2].at("id"), platform::fields::Value{"c"});
}

// The first error faults the token once and ends the sequence; what ran stays done.
TEST_F(MultipleResultHandlerTest, AFailingStepEndsTheSequence)
{
    auto steps = sequence(false);
    steps->addStatement("first", "INSERT INTO tag (id) VALUES ('one')");
    steps->addStatement("second", "INSERT INTO nowhere (id) VALUES ('two')");
    steps->addStatement("third", "INSERT INTO tag (id) VALUES ('three')");
    steps->start();
    settle();
    EXPECT_EQ(answer->count, 1);
    ASSERT_TRUE(answer->fault);
    auto rows = query("SELECT id FROM tag");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), platform::fields::Value{"one"});
}

// Each step is queued when the one before has answered, so requests already waiting
// run between steps. A sequence without steps still answers in queue order, in a later
// turn, and so reaches a responder registered after `start`.
TEST_F(MultipleResultHandlerTest, StepsInterleaveWithWaitingRequestsAndAnEmptySequenceAnswersInTurn)
{
    std::vector<std::string> heard;
    MultipleResultHandler::Token token(loop);
    token.addResponder([&](const KeyedResult&) { heard.push_back("sequence"); });
    auto steps = std::make_shared<MultipleResultHandler>(token, service());
    steps->addStatement("one", "SELECT 1");
    steps->addStatement("two", "SELECT 2");
    steps->start();
    service().execute("SELECT 3", {}, [&](const platform::sql::StatementResult&) { heard.push_back("waiting"); });
    MultipleResultHandler::Token emptyToken(loop);
    auto empty = std::make_shared<MultipleResultHandler>(emptyToken, service());
    empty->start();
    emptyToken.addResponder([&](const KeyedResult& keyed) {
        EXPECT_TRUE(keyed.entries.empty());
        heard.push_back("empty sequence");
    });
    EXPECT_TRUE(heard.empty());
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"waiting", "empty sequence", "sequence"}));
}

} // namespace
} // namespace tivora::data
