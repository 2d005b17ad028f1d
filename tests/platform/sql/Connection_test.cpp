#include <gtest/gtest.h>

#include "platform/sql/Connection.h"
#include "support/TemporaryFolder.h"

namespace tivora::platform::sql {
namespace {

using fields::Value;

class ConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(connection.open(folder.path() / "test.db"));
        ASSERT_FALSE(connection.executeScript("CREATE TABLE item (id TEXT PRIMARY KEY, name TEXT, count INTEGER, "
                                              "due DATETIME, ratio REAL);"));
    }

    std::vector<Row> rows(std::string_view sql, const Parameters& parameters = {})
    {
        auto outcome = connection.execute(sql, parameters);
        EXPECT_TRUE(outcome.ok()) << (outcome.ok() ? "" : outcome.fault().message);
        return outcome.ok() ? outcome.value().data.value_or(std::vector<Row>{}) : std::vector<Row>{};
    }

    test::TemporaryFolder folder;
    Connection connection;
};

// Named parameters: every key binds as ":" + key; keys a statement does not name are
// ignored, and parameters left out are NULL, also when the same text ran before with
// a value for them.
TEST_F(ConnectionTest, BindsNamedParametersAndClearsThemBetweenUses)
{
    const char* insert = "INSERT INTO item (id, name, count) VALUES (:id, :name, :count)";
    ASSERT_TRUE(connection.execute(insert, {{"id", "a"}, {"name", "first"}, {"count", std::int64_t{3}}}).ok());
    ASSERT_TRUE(connection.execute(insert, {{"id", "b"}, {"unused", "x"}}).ok());

    auto found = rows("SELECT id, name, count FROM item ORDER BY id");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].at("name"), Value{"first"});
    EXPECT_EQ(found[0].at("count"), Value{std::int64_t{3}});
    EXPECT_EQ(found[1].at("name"), Value{});
    EXPECT_EQ(found[1].at("count"), Value{});
}

// Rows are absent, not empty, when a statement produced none; writes say how many
// rows they changed.
TEST_F(ConnectionTest, RowsAreAbsentAfterWritesAndEmptyQueries)
{
    auto insert = connection.execute("INSERT INTO item (id) VALUES ('a'), ('b')");
    ASSERT_TRUE(insert.ok());
    EXPECT_FALSE(insert.value().data);
    EXPECT_EQ(insert.value().rowsAffected, 2);

    auto none = connection.execute("SELECT id FROM item WHERE id = :id", {{"id", "zz"}});
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.value().data);
    EXPECT_EQ(none.value().rowsAffected, 0);

    auto update = connection.execute("UPDATE item SET name = 'n' WHERE id = 'zz'");
    ASSERT_TRUE(update.ok());
    EXPECT_EQ(update.value().rowsAffected, 0);
}

// Rows are keyed by the result name: the alias where the query gives one.
TEST_F(ConnectionTest, KeysRowsByResultName)
{
    ASSERT_TRUE(connection.execute("INSERT INTO item (id, ratio) VALUES ('a', 0.5)").ok());
    auto found = rows("SELECT id AS key, ratio, COUNT(*) AS total FROM item");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].at("key"), Value{"a"});
    EXPECT_EQ(found[0].at("ratio"), Value{0.5});
    EXPECT_EQ(found[0].at("total"), Value{std::int64_t{1}});
}

// Columns sharing a result name make one entry, holding the last column's value,
// wherever the names fall in the select list.
TEST_F(ConnectionTest, TheLastColumnOfARepeatedNameGivesItsValue)
{
    auto found = rows("SELECT 'z' AS zeta, 1 AS alpha, 'first' AS key, 2 AS beta, 'last' AS key");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], (Row{{"alpha", Value{std::int64_t{1}}},
                             {"beta", Value{std::int64_t{2}}},
                             {"key", Value{"last"}},
                             {"zeta", Value{"z"}}}));
}

// A DATETIME column reads back as a date, milliseconds since the epoch in UTC,
// whatever form older writers left in it; text that is no date reads as none.
TEST_F(ConnectionTest, ReadsDateTimeColumnsAsMilliseconds)
{
    struct Case
    {
        Value stored;
        Value read;
    };
    const Case cases[] = {
        {Value{std::int64_t{1741356309000}}, Value{std::int64_t{1741356309000}}},
        {Value{"1741356309000"}, Value{std::int64_t{1741356309000}}},
        {Value{"2000-01-01"}, Value{std::int64_t{946684800000}}},
        {Value{"2025-03-07 14:05:09"}, Value{std::int64_t{1741356309000}}},
        {Value{"2025-03-07T14:05:09.250Z"}, Value{std::int64_t{1741356309250}}},
        {Value{"Fri Mar 7 14:05:09 2025 UTC"}, Value{std::int64_t{1741356309000}}},
        {Value{1741356309000.4}, Value{std::int64_t{1741356309000}}},
        {Value{"soon"}, Value{}},
        {Value{}, Value{}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(connection.execute("DELETE FROM item").ok());
        ASSERT_TRUE(connection.execute("INSERT INTO item (id, due) VALUES ('a', :due)", {{"due", c.stored}}).ok());
        auto found = rows("SELECT due, due AS alias FROM item");
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].at("due"), c.read) << fields::toText(c.stored);
        EXPECT_EQ(found[0].at("alias"), c.read) << fields::toText(c.stored);
    }
}

// Dates bound as integers compare as instants in SQL.
TEST_F(ConnectionTest, DatesBoundAsIntegersCompareAsInstants)
{
    ASSERT_TRUE(connection.execute("INSERT INTO item (id, due) VALUES ('early', 999), ('late', 10000)").ok());
    auto found = rows("SELECT id FROM item WHERE due < :limit", {{"limit", std::int64_t{5000}}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].at("id"), Value{"early"});
}

// Errors come back as faults naming SQLite's error, its message and the statement.
TEST_F(ConnectionTest, ReportsErrorsAsFaults)
{
    struct Case
    {
        const char* sql;
        const char* code;
    };
    const Case cases[] = {
        {"SELECT FROM", "SQLITE_ERROR"},
        {"SELECT * FROM missing", "SQLITE_ERROR"},
        {"INSERT INTO item (id) VALUES ('dup'), ('dup')", "SQLITE_CONSTRAINT"},
        {"", "SQLITE_MISUSE"},
        {"SELECT 1; SELECT 2", "SQLITE_MISUSE"},
    };
    for (const auto& c : cases) {
        auto outcome = connection.execute(c.sql);
        ASSERT_FALSE(outcome.ok()) << c.sql;
        EXPECT_EQ(outcome.fault().code, c.code) << c.sql;
        EXPECT_FALSE(outcome.fault().message.empty()) << c.sql;
        EXPECT_EQ(outcome.fault().details, c.sql);
    }
    // A failed text is not kept: it fails again the same way, and good ones still run.
    EXPECT_FALSE(connection.execute("SELECT * FROM missing").ok());
    EXPECT_TRUE(connection.execute("SELECT 1").ok());
}

TEST_F(ConnectionTest, TracksOpenTransactions)
{
    EXPECT_FALSE(connection.inTransaction());
    ASSERT_TRUE(connection.execute("BEGIN IMMEDIATE").ok());
    EXPECT_TRUE(connection.inTransaction());
    ASSERT_TRUE(connection.execute("ROLLBACK").ok());
    EXPECT_FALSE(connection.inTransaction());
}

// A file that cannot be opened answers every statement with the open error.
TEST(ConnectionOpen, AnswersEveryStatementWithTheOpenError)
{
    test::TemporaryFolder folder;
    Connection connection;
    auto fault = connection.open(folder.path() / "missing-folder" / "test.db");
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->code, "SQLITE_CANTOPEN");
    auto outcome = connection.execute("SELECT 1");
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.fault(), *fault);
    EXPECT_EQ(connection.executeScript("SELECT 1;"), fault);
}

TEST(ConnectionOpen, ReadWriteModeDoesNotCreateTheFile)
{
    test::TemporaryFolder folder;
    Connection connection;
    EXPECT_TRUE(connection.open(folder.path() / "absent.db", {OpenMode::ReadWrite}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "absent.db"));
}

TEST(ConnectionOpen, NewFilesGetTheRequestedPageSize)
{
    test::TemporaryFolder folder;
    Connection connection;
    ASSERT_FALSE(connection.open(folder.path() / "new.db", {OpenMode::Create, 1024}));
    ASSERT_FALSE(connection.executeScript("CREATE TABLE t (a);"));
    auto outcome = connection.execute("PRAGMA page_size");
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value().data->front().at("page_size"), Value{std::int64_t{1024}});
    auto vacuum = connection.execute("PRAGMA auto_vacuum");
    EXPECT_EQ(vacuum.value().data->front().at("auto_vacuum"), Value{std::int64_t{0}});
}

} // namespace
} // namespace tivora::platform::sql
