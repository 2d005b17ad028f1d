#include <gtest/gtest.h>

#include "data/ConditionalFunctionResultHandler.h"
#include "support/DatabaseFixture.h"
#include "support/SampleTag.h"

namespace tivora::data {
namespace {

using platform::sql::Parameters;
using test::SampleTag;
using Handler = ConditionalFunctionResultHandler<SampleTag>;

class ConditionalFunctionResultHandlerTest : public test::DatabaseFixture
{
protected:
    std::shared_ptr<test::Answer<Records>> guarded(Handler::ConditionFunction test)
    {
        Handler::Token token(loop);
        auto answer = test::listen(token);
        std::make_shared<Handler>(token, service(), "SELECT * FROM tag WHERE id = :id", Parameters{{"id", "t1"}},
                                  std::move(test), "INSERT INTO tag (id, name) VALUES (:id, :name)",
                                  Parameters{{"id", "t2"}, {"name", "written"}})
            ->execute();
        settle();
        return answer;
    }
};

// The test sees the check's rows as value objects and both parameter records; its
// verdict decides whether the write runs.
TEST_F(ConditionalFunctionResultHandlerTest, TheTestFunctionDecidesTheWrite)
{
    exec("INSERT INTO tag (id, name) VALUES ('t1', 'home');");
    std::string seen;
    auto written = guarded([&](const Rows<SampleTag>& check, const Parameters& params, const Parameters& condition) {
        seen = check->front()->name().value_or("") + " " + platform::fields::toText(params.at("name")) + " " +
               platform::fields::toText(condition.at("id"));
        return true;
    });
    EXPECT_EQ(seen, "home written t1");
    ASSERT_TRUE(written->result);
    EXPECT_FALSE(*written->result);
    EXPECT_EQ(query("SELECT id FROM tag WHERE id = 't2'").size(), 1u);
}

// Refusing answers an empty list; the test may queue work of its own, which then runs
// before the token's responders hear the answer.
TEST_F(ConditionalFunctionResultHandlerTest, ARefusalAnswersAnEmptyListAfterTheTestsOwnWork)
{
    exec("INSERT INTO tag (id, name, lastUsed) VALUES ('t1', 'home', 1);");
    auto skipped = guarded([&](const Rows<SampleTag>&, const Parameters&, const Parameters&) {
        service().execute("UPDATE tag SET lastUsed = 2 WHERE id = 't1'", {});
        return false;
    });
    ASSERT_TRUE(skipped->result && *skipped->result);
    EXPECT_TRUE((*skipped->result)->empty());
    EXPECT_TRUE(query("SELECT id FROM tag WHERE id = 't2'").empty());
    EXPECT_EQ(query("SELECT lastUsed FROM tag").front().at("lastUsed"), platform::fields::Value{std::int64_t{2}});
}

} // namespace
} // namespace tivora::data
