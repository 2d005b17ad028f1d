#include <gtest/gtest.h>

#include "data/AsyncResultHandler.h"
#include "data/RowMapping.h"
#include "support/DatabaseFixture.h"
#include "support/SampleTag.h"

namespace tivora::data {
namespace {

using platform::date::fromMs;
using test::SampleTag;

class RowMappingTest : public test::DatabaseFixture
{
protected:
    Rows<SampleTag> select(const std::string& sql)
    {
        platform::async::AsyncToken<Rows<SampleTag>> token(loop);
        auto answer = test::listen(token);
        service().executeWithResponder(sql, {}, std::make_shared<AsyncResultHandler<SampleTag>>(token));
        settle();
        EXPECT_TRUE(answer->result) << (answer->fault ? answer->fault->message : "no answer");
        return answer->result.value_or(Rows<SampleTag>{});
    }
};

// Each column fills the member of the same name: DATETIME columns give dates, non-zero
// integers true; NULL gives an absent text or date, 0 for a number, false for a boolean.
TEST_F(RowMappingTest, FillsValueObjectsByColumnName)
{
    exec("INSERT INTO tag (id, name, taskCount, isDirty, lastUsed, lastModifiedOn, version, userId) VALUES "
         "('t1', 'home', 3, 5, 1741356309000, '2000-01-01', 'v1', 'u1');");
    auto full = select("SELECT * FROM tag");
    ASSERT_TRUE(full);
    ASSERT_EQ(full->size(), 1u);
    const SampleTag& tag = *full->front();
    EXPECT_EQ(tag.id(), "t1");
    EXPECT_EQ(tag.name(), "home");
    EXPECT_EQ(tag.taskCount(), 3);
    EXPECT_TRUE(tag.isDirty());
    EXPECT_EQ(tag.lastUsed(), fromMs(1741356309000));
    EXPECT_EQ(tag.lastModifiedOn(), fromMs(946684800000));
    EXPECT_EQ(tag.version(), "v1");
    EXPECT_FALSE(tag.createdOn());

    // The members start as 7 and true: NULL must overwrite them.
    auto nulls = select("SELECT id, NULL AS name, NULL AS taskCount, NULL AS isDirty, NULL AS lastUsed FROM tag");
    ASSERT_TRUE(nulls);
    const SampleTag& cleared = *nulls->front();
    EXPECT_FALSE(cleared.name());
    EXPECT_EQ(cleared.taskCount(), 0);
    EXPECT_FALSE(cleared.isDirty());
    EXPECT_FALSE(cleared.lastUsed());
}

// Result names match members without regard to case; columns without a member, such
// as userId here, are left out.
TEST_F(RowMappingTest, MatchesNamesIgnoringCaseAndSkipsUnknownColumns)
{
    exec("INSERT INTO tag (id, name, userId) VALUES ('t1', 'home', 'u1');");
    auto rows = select("SELECT id AS ID, name AS Name, userId FROM tag");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]->id(), "t1");
    EXPECT_EQ((*rows)[0]->name(), "home");
}

// One answer may join the rows of statements with different columns (a Future day's
// occurrences and its tasks): each row fills by its own names, even when a row has as
// many columns as the one before it.
TEST_F(RowMappingTest, RowsOfDifferentColumnsInOneAnswerFillByTheirOwnNames)
{
    using platform::fields::Value;
    const std::vector<platform::sql::Row> rows{
        {{"id", Value{"t1"}}, {"name", Value{"home"}}},
        {{"name", Value{"work"}}, {"taskCount", Value{std::int64_t{3}}}},
        {{"id", Value{"t3"}}, {"name", Value{"errands"}}},
    };
    auto filled = fillRows<SampleTag>(rows);
    ASSERT_TRUE(filled);
    ASSERT_EQ(filled->size(), 3u);
    EXPECT_EQ((*filled)[0]->id(), "t1");
    EXPECT_EQ((*filled)[0]->taskCount(), 7); // the member's own start value: no column for it
    EXPECT_FALSE((*filled)[1]->id());
    EXPECT_EQ((*filled)[1]->name(), "work");
    EXPECT_EQ((*filled)[1]->taskCount(), 3);
    EXPECT_EQ((*filled)[2]->id(), "t3");
    EXPECT_EQ((*filled)[2]->name(), "errands");
    EXPECT_EQ((*filled)[2]->taskCount(), 7);
}

TEST_F(RowMappingTest, AbsentRowsStayAbsentAndEmptyListsStayEmpty)
{
    EXPECT_FALSE(select("SELECT * FROM tag"));
    auto empty = fillRows<SampleTag>(std::vector<platform::sql::Row>{});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// A value object's fields bound as parameters come back unchanged.
TEST_F(RowMappingTest, ParametersOfAnItemRoundTrip)
{
    SampleTag tag;
    tag.setId("t9");
    tag.setName("errands");
    tag.setTaskCount(4);
    tag.setIsDirty(false);
    tag.setLastUsed(fromMs(1741356309123));
    service().execute("INSERT INTO tag (id, name, taskCount, isDirty, lastUsed, lastModifiedOn, version, createdOn) "
                      "VALUES (:id, :name, :taskCount, :isDirty, :lastUsed, :lastModifiedOn, :version, :createdOn)",
                      parametersOf(tag));
    settle();
    auto rows = select("SELECT * FROM tag");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    const SampleTag& read = *(*rows)[0];
    EXPECT_EQ(read.name(), "errands");
    EXPECT_EQ(read.taskCount(), 4);
    EXPECT_FALSE(read.isDirty());
    EXPECT_EQ(read.lastUsed(), fromMs(1741356309123));
    EXPECT_FALSE(read.version());
    auto stored = query("SELECT typeof(lastUsed) AS kind, isDirty FROM tag");
    EXPECT_EQ(stored[0].at("kind"), platform::fields::Value{"integer"});
    EXPECT_EQ(stored[0].at("isDirty"), platform::fields::Value{std::int64_t{0}});
}

} // namespace
} // namespace tivora::data
