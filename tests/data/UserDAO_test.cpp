#include <gtest/gtest.h>

#include "data/Preferences.h"
#include "data/UserDAO.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::fields::Value;

// Every table that carries a user id, with the column that does.
const std::pair<const char*, const char*> userTables[] = {
    {"user", "id"},
    {"preference", "userId"},
    {"task", "userId"},
    {"project", "userId"},
    {"context", "userId"},
    {"tag", "userId"},
    {"contact", "userId"},
    {"notification", "userId"},
    {"source", "userId"},
    {"recurrence", "userId"},
    {"recurrence_date", "userId"},
    {"sync_log", "userId"},
    {"sync_log_share", "userId"},
};

class UserDAOTest : public test::DatabaseFixture
{
protected:
    UserDAO& store()
    {
        if (!store_)
            store_ = std::make_unique<UserDAO>(service());
        return *store_;
    }
    template <typename T> std::shared_ptr<test::Answer<T>> await(const platform::async::AsyncToken<T>& token)
    {
        auto answer = test::listen(token);
        settle();
        return answer;
    }
    model::User user(std::string id)
    {
        model::User u;
        u.setId(std::move(id));
        return u;
    }
    // The blueprint's user "1" with a row in every table, and another user's rows.
    void seedUserData()
    {
        exec("INSERT INTO user (id, isRegistered) VALUES ('other', 0);"
             "INSERT INTO preference (id, value, userId) VALUES ('syncEnabled', '1', '1'), ('syncEnabled', '0', "
             "'other');"
             "INSERT INTO task (id, userId) VALUES ('t1', '1'), ('t2', 'other');"
             "INSERT INTO project (id, userId) VALUES ('p1', '1');"
             "INSERT INTO context (id, userId) VALUES ('c1', '1');"
             "INSERT INTO tag (id, userId) VALUES ('g1', '1');"
             "INSERT INTO contact (id, userId) VALUES ('k1', '1');"
             "INSERT INTO notification (id, userId) VALUES ('n1', '1');"
             "INSERT INTO source (id, userId) VALUES ('s1', '1');"
             "INSERT INTO recurrence (taskId, userId) VALUES ('t1', '1');"
             "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d1', 't1', 1, '1');"
             "INSERT INTO sync_log (id, entityType, entityId, field, action, userId) VALUES ('l1', 'TASK', 't1', "
             "'id', 'CREATE', '1');"
             "INSERT INTO sync_log_share (id, entityType, entityId, field, action, userId) VALUES ('l2', 'TASK', "
             "'t1', 'id', 'CREATE', '1');");
    }
    // How many rows of each table carry `id`.
    std::map<std::string, std::size_t> rowsOf(const std::string& id)
    {
        std::map<std::string, std::size_t> counts;
        for (const auto& [table, column] : userTables)
            counts[table] =
                query(std::string("SELECT 1 FROM ") + table + " WHERE " + column + " = :id", {{"id", id}}).size();
        return counts;
    }
    // Every row of every user table, to tell that nothing changed.
    std::vector<std::vector<platform::sql::Row>> snapshot()
    {
        std::vector<std::vector<platform::sql::Row>> all;
        for (const auto& [table, column] : userTables)
            all.push_back(query(std::string("SELECT * FROM ") + table + " ORDER BY rowid"));
        return all;
    }

    std::unique_ptr<UserDAO> store_;
};

// getAll gives the rows of table user, the password as stored.
TEST_F(UserDAOTest, GetAllGivesTheStoredUsers)
{
    exec("UPDATE user SET password = 'ciphertext';");
    auto answer = await(store().getAll());
    ASSERT_TRUE(answer->result && *answer->result);
    ASSERT_EQ((*answer->result)->size(), 1u);
    const auto& stored = *(*answer->result)->front();
    EXPECT_EQ(stored.id(), "1");
    EXPECT_FALSE(stored.isRegistered());
    EXPECT_EQ(stored.password(), "ciphertext");
    EXPECT_FALSE(stored.email());
}

// An update writes the account fields of the user's row as the object carries them.
TEST_F(UserDAOTest, AnUpdateWritesTheAccountFields)
{
    exec("INSERT INTO user (id, name) VALUES ('other', 'Bea');");
    auto u = user("1");
    u.setEmail("ann@example.com");
    u.setName("Ann");
    u.setPassword("0a1b2c");
    u.setIsRegistered(true);
    u.setRegisteredUserId("acc-7");
    auto answer = await(store().updateRow(u));
    ASSERT_TRUE(answer->result);
    EXPECT_FALSE(*answer->result);
    auto rows = query("SELECT * FROM user ORDER BY id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("email"), Value{"ann@example.com"});
    EXPECT_EQ(rows[0].at("name"), Value{"Ann"});
    EXPECT_EQ(rows[0].at("password"), Value{"0a1b2c"});
    EXPECT_EQ(rows[0].at("isRegistered"), Value{std::int64_t{1}});
    EXPECT_EQ(rows[0].at("registeredUserId"), Value{"acc-7"});
    EXPECT_EQ(rows[1].at("name"), Value{"Bea"});
}

// Renaming the user moves the user row and every row of the user's data, rules and
// occurrence dates included, to the new id; the change logs and other users' rows
// keep theirs. The answer has one absent entry per renamed table.
TEST_F(UserDAOTest, ReplaceIdMovesEveryRowOfTheUser)
{
    seedUserData();
    auto otherBefore = rowsOf("other");
    auto answer = await(store().replaceId(user("1"), "fresh"));
    ASSERT_TRUE(answer->result);
    std::vector<std::string> keys;
    for (const auto& [key, rows] : answer->result->entries) {
        keys.push_back(key);
        EXPECT_FALSE(rows) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"contact", "context", "notification", "preference", "project",
                                              "recurrence", "recurrence_date", "source", "tag", "task", "user"}));
    auto moved = rowsOf("fresh");
    auto left = rowsOf("1");
    for (const auto& [table, column] : userTables) {
        bool isLog = std::string(table).rfind("sync_log", 0) == 0;
        EXPECT_EQ(moved[table], isLog ? 0u : 1u) << table;
        EXPECT_EQ(left[table], isLog ? 1u : 0u) << table;
    }
    EXPECT_EQ(rowsOf("other"), otherBefore);
}

// The user's preferences load under the new id, without the schema version row; a
// load queued right behind the rename already sees it whole.
TEST_F(UserDAOTest, PreferencesLoadUnderTheNewId)
{
    Preferences preferences(service());
    auto saved = test::listen(preferences.save({Preferences::SYNC_ENABLED, Value{std::int64_t{1}}, "1"}));
    store().replaceId(user("1"), "fresh");
    auto loaded = test::listen(preferences.getAllPreferences("fresh"));
    settle();
    ASSERT_TRUE(saved->result && loaded->result && *loaded->result);
    EXPECT_EQ(**loaded->result, (std::vector<events::PreferenceRecord>{{"syncEnabled", Value{"1"}, "fresh"}}));
}

// The rename is all or nothing: a statement failing anywhere in it leaves every table
// as it was and answers the fault.
TEST_F(UserDAOTest, AFailingRenameChangesNothing)
{
    seedUserData();
    struct Case
    {
        const char* name;
        const char* script;
        const char* newId;
    };
    const Case cases[] = {
        {"the user row", "CREATE TRIGGER refuse BEFORE UPDATE ON user BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         "fresh"},
        {"a middle table", "CREATE TRIGGER refuse BEFORE UPDATE ON tag BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         "fresh"},
        {"the last table",
         "CREATE TRIGGER refuse BEFORE UPDATE ON recurrence_date BEGIN SELECT RAISE(ABORT, 'refused'); END;", "fresh"},
        {"an id in use", "", "other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(c.script);
        auto before = snapshot();
        auto answer = await(store().replaceId(user("1"), c.newId));
        EXPECT_EQ(answer->count, 1);
        EXPECT_TRUE(answer->fault);
        EXPECT_EQ(snapshot(), before);
        exec("DROP TRIGGER IF EXISTS refuse;");
    }
}

} // namespace
} // namespace tivora::data
