#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

#include "business/SchemaUpgrade.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/sql/ScriptDatabase.h"
#include "support/TemporaryFolder.h"

namespace tivora::business {
namespace {

using platform::fields::Value;
using platform::sql::Row;

const char* const allTables[] = {"task",     "task_tag",       "project",      "context",    "tag",
                                 "contact",  "source",         "notification", "recurrence", "recurrence_date",
                                 "sync_log", "sync_log_share", "user",         "preference"};

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SchemaUpgradeTest : public ::testing::Test
{
protected:
    SchemaUpgradeTest() : blueprint(model::DatabaseSetup::blueprintSql()), upgrade(blueprint, 5) {}

    // A database file made from one of the stored fixtures, then changed by `extra`.
    void load(const std::string& fixture, const std::string& extra = "")
    {
        auto dir = std::filesystem::path(__FILE__).parent_path() / "fixtures";
        std::string script = fixture == "blueprint" ? std::string(model::DatabaseSetup::blueprintSql())
                                                    : readFile(dir / (fixture + ".sql"));
        ASSERT_FALSE(script.empty()) << fixture;
        auto fault = platform::sql::writeDatabaseFromScript(file, script + "\n" + extra);
        ASSERT_FALSE(fault) << fault->message;
    }

    std::vector<Row> query(const std::string& sql)
    {
        platform::sql::Connection connection;
        EXPECT_FALSE(connection.open(file, {platform::sql::OpenMode::ReadWrite}));
        auto outcome = connection.execute(sql);
        EXPECT_TRUE(outcome.ok()) << (outcome.ok() ? "" : outcome.fault().message);
        return outcome.ok() ? outcome.value().data.value_or(std::vector<Row>{}) : std::vector<Row>{};
    }
    Value single(const std::string& sql)
    {
        auto rows = query(sql);
        return rows.empty() ? Value{} : rows.front().begin()->second;
    }

    void expectCurrentLayout()
    {
        platform::sql::Connection connection;
        ASSERT_FALSE(connection.open(file, {platform::sql::OpenMode::ReadWrite}));
        for (const char* table : allTables) {
            if (std::string_view(table) == "task" || std::string_view(table) == "task_tag" ||
                std::string_view(table) == "preference")
                continue; // never created by the upgrades; checked column by column
            EXPECT_TRUE(blueprint.hasLayout(connection, table)) << table;
        }
        for (const auto& column : *blueprint.columns("task")) {
            bool found = false;
            for (const auto& present : BlueprintSchema::columnsOf(connection, "task"))
                found = found || present.name == column.name;
            EXPECT_TRUE(found) << "task." << column.name;
        }
        expectIndexes();
    }

    // Every index of the blueprint, declared as the blueprint declares it.
    void expectIndexes()
    {
        ASSERT_FALSE(blueprint.indexes().empty());
        for (const auto& index : blueprint.indexes())
            EXPECT_EQ(single("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = '" + index.name + "'"),
                      Value{index.createStatement})
                << index.name;
    }

    test::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "tivora.db";
    BlueprintSchema blueprint;
    SchemaUpgrade upgrade;
};

// From version 1 every step runs in one transaction: the log keeps its records under
// the new key, one per key (the one modified last), owned by the user and without
// values; the activity list and the sharing log start empty; groupings with repeated
// ids keep the row modified last; old rules are discarded; the file is compacted.
TEST_F(SchemaUpgradeTest, UpgradesAVersionOneDatabaseToTheCurrentSchema)
{
    load("database_v1");
    VersionCheck check = upgrade.checkVersion(file);
    ASSERT_FALSE(check.error) << check.error->message;
    EXPECT_TRUE(check.upgraded);
    EXPECT_EQ(check.versionBefore, 1);
    EXPECT_EQ(check.versionAfter, 5);
    expectCurrentLayout();

    auto log = query("SELECT id, value, userId, version FROM sync_log ORDER BY id");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].at("id"), Value{"l2"});
    EXPECT_EQ(log[1].at("id"), Value{"l3"});
    for (const auto& row : log) {
        EXPECT_EQ(row.at("value"), Value{});
        EXPECT_EQ(row.at("userId"), Value{"user-a"});
    }
    EXPECT_TRUE(query("SELECT * FROM notification").empty());
    EXPECT_TRUE(query("SELECT * FROM sync_log_share").empty());
    EXPECT_TRUE(query("SELECT * FROM recurrence").empty());
    EXPECT_TRUE(query("SELECT * FROM recurrence_date").empty());
    EXPECT_EQ(single("SELECT value FROM preference WHERE id = 'syncedOn'"), Value{""});
    EXPECT_EQ(single("SELECT userId FROM preference WHERE id = 'version'"), Value{""});
    EXPECT_EQ(single("SELECT registeredUserId FROM user"), Value{});
    EXPECT_EQ(single("SELECT email FROM user"), Value{"a@example.org"});

    EXPECT_EQ(single("SELECT doneOn FROM task WHERE id = 'done'"), Value{std::int64_t{1700000000000}});
    EXPECT_EQ(single("SELECT doneOn FROM task WHERE id = 'open'"), Value{});
    EXPECT_EQ(single("SELECT isRecurringMaster FROM task WHERE id = 'open'"), Value{std::int64_t{0}});

    EXPECT_EQ(single("SELECT group_concat(name, '|') FROM context ORDER BY id"), Value{"At home (newer)|Office"});
    EXPECT_EQ(single("SELECT group_concat(name, '|') FROM tag"), Value{"second"});
    EXPECT_EQ(single("SELECT group_concat(name, '|') FROM contact"), Value{"Kim"});
    EXPECT_EQ(single("SELECT COUNT(*) FROM project"), Value{std::int64_t{1}});
    EXPECT_EQ(single("SELECT COUNT(*) FROM source"), Value{std::int64_t{1}});
    // Names now ignore letter case, as the blueprint declares.
    EXPECT_EQ(single("SELECT id FROM context WHERE name = 'OFFICE'"), Value{"c2"});

    EXPECT_EQ(single("PRAGMA freelist_count"), Value{std::int64_t{0}});
    EXPECT_EQ(single("PRAGMA integrity_check"), Value{"ok"});
    // No old copy of a rebuilt table is left, and the activity list, made before the
    // user table was rebuilt, still refers to user(id).
    EXPECT_TRUE(query("SELECT name FROM sqlite_master WHERE name LIKE '\\_%' ESCAPE '\\'").empty());
    EXPECT_NE(std::get<std::string>(single("SELECT sql FROM sqlite_master WHERE name = 'notification'"))
                  .find("REFERENCES user(id)"),
              std::string::npos);
}

// Each stored version runs only the steps above it.
TEST_F(SchemaUpgradeTest, RunsOnlyTheStepsAboveTheStoredVersion)
{
    load("database_v3");
    VersionCheck check = upgrade.checkVersion(file);
    ASSERT_FALSE(check.error) << check.error->message;
    EXPECT_EQ(check.versionBefore, 3);
    EXPECT_EQ(check.versionAfter, 5);
    expectCurrentLayout();
    // Upgrade 2 would have emptied the activity list; upgrade 3 would have overwritten doneOn.
    EXPECT_EQ(single("SELECT title FROM notification"), Value{"Sync failed"});
    EXPECT_EQ(single("SELECT doneOn FROM task"), Value{std::int64_t{1690000000000}});
    EXPECT_EQ(single("SELECT registeredUserId FROM user"), Value{"account-7"});
    EXPECT_EQ(single("SELECT userId FROM sync_log"), Value{"user-a"});
}

// Version 4 stored as the text "4" reads as 4: only upgrade 5 runs, the groupings
// stay as they are, and the last pull counts as never done.
TEST_F(SchemaUpgradeTest, UpgradesAVersionFourDatabaseStoredAsText)
{
    load("database_v4");
    std::string groupingsBefore = std::get<std::string>(
        single("SELECT group_concat(sql, ';') FROM sqlite_master WHERE name IN ('project', 'context', 'tag')"));
    VersionCheck check = upgrade.checkVersion(file);
    ASSERT_FALSE(check.error) << check.error->message;
    EXPECT_EQ(check.versionBefore, 4);
    EXPECT_EQ(check.versionAfter, 5);
    expectCurrentLayout();
    EXPECT_EQ(single("SELECT group_concat(sql, ';') FROM sqlite_master WHERE name IN ('project', 'context', 'tag')"),
              Value{groupingsBefore});
    EXPECT_EQ(single("SELECT value FROM preference WHERE id = 'syncedOn'"), Value{""});
    EXPECT_EQ(single("SELECT value FROM preference WHERE id = 'firstUsedOn'"), Value{"Mon Jan 6 09:00:00 2025 UTC"});
    EXPECT_EQ(single("SELECT version FROM sync_log"), Value{});
}

// A database left at version 4 with part of upgrade 5 done (rule tables of the current
// layout holding a rule, one new task column) keeps its rule and reaches version 5.
TEST_F(SchemaUpgradeTest, UpgradeFiveFinishesWhatAnEarlierRunLeftAndKeepsTheRules)
{
    std::string partly = *blueprint.createStatement("recurrence") + ";\n" +
                         *blueprint.createStatement("recurrence_date") +
                         ";\n"
                         "ALTER TABLE task ADD COLUMN recurringTaskId TEXT DEFAULT NULL;\n"
                         "INSERT INTO recurrence (taskId, frequency, userId) VALUES ('t1', 'DAILY', 'user-a');\n"
                         "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) "
                         "VALUES ('d1', 't1', 1700006400000, 'user-a');\n";
    load("database_v4", partly);
    VersionCheck check = upgrade.checkVersion(file);
    ASSERT_FALSE(check.error) << check.error->message;
    EXPECT_EQ(check.versionAfter, 5);
    expectCurrentLayout();
    EXPECT_EQ(single("SELECT frequency FROM recurrence WHERE taskId = 't1'"), Value{"DAILY"});
    EXPECT_EQ(single("SELECT id FROM recurrence_date"), Value{"d1"});
}

// A rule table of an older layout is replaced, its rows discarded.
TEST_F(SchemaUpgradeTest, UpgradeFiveReplacesRuleTablesOfAnOlderLayout)
{
    load("database_v4", "CREATE TABLE recurrence (taskId TEXT, rule TEXT);\n"
                        "INSERT INTO recurrence VALUES ('t1', 'FREQ=DAILY');\n");
    VersionCheck check = upgrade.checkVersion(file);
    ASSERT_FALSE(check.error) << check.error->message;
    expectCurrentLayout();
    EXPECT_TRUE(query("SELECT * FROM recurrence").empty());
}

// Upgrade 3 on a task table that already has doneOn still dates the done tasks.
TEST_F(SchemaUpgradeTest, UpgradeThreeDatesDoneTasksWhenTheColumnExists)
{
    load("database_v1", "ALTER TABLE task ADD COLUMN doneOn DATETIME;\n");
    VersionCheck check = upgrade.checkVersion(file);
    ASSERT_FALSE(check.error) << check.error->message;
    EXPECT_EQ(check.versionAfter, 5);
    EXPECT_EQ(single("SELECT doneOn FROM task WHERE id = 'done'"), Value{std::int64_t{1700000000000}});
}

// A check that fails anywhere is rolled back whole: the file is byte for byte what it
// was, and the failure is reported.
TEST_F(SchemaUpgradeTest, AFailedUpgradeLeavesTheFileAsItWas)
{
    struct Case
    {
        const char* fixture;
        const char* change;
        const char* code;
    };
    const Case cases[] = {
        {"database_v1", "DELETE FROM user;", "NO_USER"},               // upgrade 2: no owner for the log
        {"database_v1", "DROP TABLE task;", "SQLITE_ERROR"},           // upgrade 3, after 2 ran
        {"database_v3", "DROP TABLE source;", "SQLITE_ERROR"},         // upgrade 4, after contact ran
        {"database_v4", "DROP TABLE sync_log_share;", "SQLITE_ERROR"}, // upgrade 5, after its columns
        {"database_v1", "DROP TABLE preference;", "SQLITE_ERROR"},     // no version to read
        {"database_v4", "PRAGMA user_version = 1;", nullptr},          // control: succeeds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + ": " + c.change);
        load(c.fixture, c.change);
        std::string before = readFile(file);
        VersionCheck check = upgrade.checkVersion(file);
        if (!c.code) {
            EXPECT_FALSE(check.error);
            continue;
        }
        ASSERT_TRUE(check.error);
        EXPECT_EQ(check.error->code, c.code);
        EXPECT_FALSE(check.upgraded);
        EXPECT_TRUE(readFile(file) == before);
    }
}

// A database already at the current version that lacks the blueprint's indexes (made
// before they were declared) gains them at the next check; it keeps its version and
// rows, is not counted as upgraded, and a second check changes nothing more.
TEST_F(SchemaUpgradeTest, ACurrentDatabaseGainsTheIndexesItLacks)
{
    std::string drops;
    for (const auto& index : blueprint.indexes())
        drops += "DROP INDEX " + index.name + ";\n";
    load("blueprint", drops + "INSERT INTO task_tag (taskId, tagId) VALUES ('t1', 'g1');\n"
                              "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) "
                              "VALUES ('d1', 't1', 1700006400000, '1');\n");
    ASSERT_EQ(single("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"),
              Value{std::int64_t{0}});

    VersionCheck check = upgrade.checkVersion(file);
    ASSERT_FALSE(check.error) << check.error->message;
    EXPECT_FALSE(check.upgraded);
    EXPECT_EQ(check.versionAfter, 5);
    expectIndexes();
    EXPECT_EQ(single("SELECT tagId FROM task_tag WHERE taskId = 't1'"), Value{"g1"});
    EXPECT_EQ(single("SELECT id FROM recurrence_date WHERE occurrenceDate = 1700006400000"), Value{"d1"});
    EXPECT_EQ(single("PRAGMA integrity_check"), Value{"ok"});

    std::string after = readFile(file);
    EXPECT_FALSE(upgrade.checkVersion(file).error);
    EXPECT_TRUE(readFile(file) == after);
}

// A current database is neither changed nor compacted.
TEST_F(SchemaUpgradeTest, LeavesACurrentDatabaseUntouched)
{
    load("blueprint", "CREATE TABLE scratch (a); DROP TABLE scratch;");
    ASSERT_NE(single("PRAGMA freelist_count"), Value{std::int64_t{0}});
    std::string before = readFile(file);
    VersionCheck check = upgrade.checkVersion(file);
    EXPECT_FALSE(check.error);
    EXPECT_FALSE(check.upgraded);
    EXPECT_TRUE(readFile(file) == before);
}

// A file whose schema this version does not know, or which lacks part of it, is
// refused before anything is written: not even a missing index is added.
TEST_F(SchemaUpgradeTest, RefusesAnUnknownOrIncompleteSchemaWithoutWriting)
{
    struct Case
    {
        const char* change;
        const char* code;
    };
    const Case cases[] = {
        {"DELETE FROM preference WHERE id = 'version';", "NO_VERSION"},
        {"UPDATE preference SET value = NULL WHERE id = 'version';", "BAD_VERSION"},
        {"UPDATE preference SET value = '5a' WHERE id = 'version';", "BAD_VERSION"},
        {"UPDATE preference SET value = 5.5 WHERE id = 'version';", "BAD_VERSION"},
        {"UPDATE preference SET value = '6' WHERE id = 'version';", "NEWER_VERSION"},
        {"DROP TABLE recurrence_date;", "SCHEMA"},
        {"ALTER TABLE sync_log_share DROP COLUMN version;", "SCHEMA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        load("blueprint", std::string("DROP INDEX task_tag_taskId_tagId;") + c.change);
        std::string before = readFile(file);
        VersionCheck check = upgrade.checkVersion(file);
        ASSERT_TRUE(check.error);
        EXPECT_EQ(check.error->code, c.code) << check.error->message;
        EXPECT_FALSE(check.upgraded);
        EXPECT_TRUE(readFile(file) == before);
    }
}

} // namespace
} // namespace tivora::business
