#include "business/SchemaUpgrade.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "business/WritableCheck.h"

namespace tivora::business {

namespace {
using platform::async::Fault;
using platform::sql::Connection;
using platform::sql::Parameters;
using Step = std::optional<Fault>;

Step run(Connection& connection, std::string_view sql, const Parameters& parameters = {})
{
    auto outcome = connection.execute(sql, parameters);
    if (!outcome.ok())
        return outcome.fault();
    return std::nullopt;
}

// The value of a one-column query's first row; none when it found no row.
platform::sql::Outcome<std::optional<platform::fields::Value>> firstValue(Connection& connection, std::string_view sql)
{
    auto outcome = connection.execute(sql);
    if (!outcome.ok())
        return outcome.fault();
    const auto& rows = outcome.value().data;
    if (!rows || rows->front().empty())
        return std::optional<platform::fields::Value>{};
    return std::optional<platform::fields::Value>{rows->front().begin()->second};
}

platform::sql::Outcome<std::optional<platform::fields::Value>> storedVersion(Connection& connection)
{
    return firstValue(connection, "SELECT value FROM preference WHERE id = 'version' ORDER BY rowid LIMIT 1");
}

platform::sql::Outcome<std::optional<int>> readVersion(Connection& connection)
{
    auto value = storedVersion(connection);
    if (!value.ok())
        return value.fault();
    if (!value.value())
        return std::optional<int>{};
    // Stored as text by older versions: "4" reads as 4, text that is no number as 0.
    return std::optional<int>{static_cast<int>(platform::fields::toInteger(*value.value()))};
}

// The schema version a stored value names: a whole number, also as text ("4", as older
// versions stored it); none for anything else.
std::optional<int> versionNumber(const platform::fields::Value& value)
{
    constexpr std::int64_t largest = std::numeric_limits<int>::max();
    constexpr std::int64_t smallest = std::numeric_limits<int>::min();
    std::optional<std::int64_t> whole;
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        whole = *number;
    } else if (const auto* real = std::get_if<double>(&value)) {
        if (std::isfinite(*real) && std::trunc(*real) == *real && std::fabs(*real) < 1e12)
            whole = static_cast<std::int64_t>(*real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        std::int64_t parsed = 0;
        auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
        if (!text->empty() && error == std::errc{} && end == text->data() + text->size())
            whole = parsed;
    }
    if (!whole || *whole > largest || *whole < smallest)
        return std::nullopt;
    return static_cast<int>(*whole);
}

// A stored value as a short quotation for a message, or nothing when it would not
// read as one (too long, or holding characters a terminal would act on).
std::string quoted(const platform::fields::Value& value)
{
    if (platform::fields::isNull(value))
        return " (no value)";
    std::string text = platform::fields::toText(value);
    bool printable = std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7f; });
    return printable && text.size() <= 20 ? " \"" + text + "\"" : std::string();
}

// Whether the app may work on a file whose "version" preference holds `stored`: the
// schema of a file without a version, or with one that is no number or newer than
// this app's, is not one it knows, and writing into it could lose what it holds.
std::optional<Fault> unknownSchema(const std::optional<platform::fields::Value>& stored, int currentVersion)
{
    if (!stored)
        return Fault{"NO_VERSION", "it holds no schema version (its preference \"version\" is missing)", ""};
    auto number = versionNumber(*stored);
    if (!number)
        return Fault{"BAD_VERSION", "its schema version" + quoted(*stored) + " is not a number", ""};
    if (*number > currentVersion)
        return Fault{"NEWER_VERSION",
                     "a newer version of the app made it (schema version " + std::to_string(*number) +
                         "; this version knows versions up to " + std::to_string(currentVersion) + ")",
                     ""};
    return std::nullopt;
}

Step setVersion(Connection& connection, int version)
{
    return run(connection, "UPDATE preference SET value = :value, userId = '' WHERE id = 'version'",
               {{"value", std::int64_t{version}}});
}

Step rollBack(Connection& connection, Fault fault)
{
    if (connection.inTransaction())
        connection.execute("ROLLBACK");
    return fault;
}
} // namespace

SchemaUpgrade::SchemaUpgrade(const BlueprintSchema& blueprint, int currentVersion)
    : blueprint_(blueprint), currentVersion_(currentVersion)
{}

VersionCheck SchemaUpgrade::checkVersion(const std::filesystem::path& file) const
{
    VersionCheck check;
    if (auto fault = checkPermissions(file)) {
        check.error = fault;
        return check;
    }
    Connection connection;
    if (auto fault = connection.open(file, platform::sql::OpenOptions{platform::sql::OpenMode::ReadWrite, 1024})) {
        check.error = fault;
        return check;
    }
    // Renaming a table must leave the references other tables make to it as written.
    if (auto fault = run(connection, "PRAGMA legacy_alter_table = ON")) {
        check.error = fault;
        return check;
    }
    auto failed = [&](Fault fault) {
        check.error = rollBack(connection, std::move(fault));
        check.upgraded = false;
        check.versionAfter = check.versionBefore;
        return check;
    };

    if (auto fault = checkWritable(connection, file)) {
        check.error = fault;
        return check;
    }

    if (auto fault = run(connection, "BEGIN IMMEDIATE"))
        return failed(*fault);
    auto stored = storedVersion(connection);
    if (!stored.ok())
        return failed(stored.fault());
    // Nothing is written into a schema this version does not know.
    if (auto fault = unknownSchema(stored.value(), currentVersion_))
        return failed(*fault);
    const int version = *versionNumber(*stored.value());
    check.versionBefore = version;
    if (version < currentVersion_) {
        if (auto fault = update(connection, version))
            return failed(*fault);
        check.upgraded = true;
    }
    // A table or column lost from the file would fail the statements that need it only
    // once the app is under way, after other writes.
    if (auto missing = blueprint_.firstMissing(connection))
        return failed(Fault{"SCHEMA", *missing + " is missing", ""});
    // Only a schema this version knows gets indexes: none for a version it has no
    // steps from.
    if (version >= 1)
        if (auto fault = addMissingIndexes(connection))
            return failed(*fault);
    if (auto fault = run(connection, "COMMIT"))
        return failed(*fault);

    if (check.upgraded)
        run(connection, "VACUUM"); // compaction is a nicety; a failure changes nothing
    auto after = readVersion(connection);
    check.versionAfter = after.ok() ? after.value() : check.versionBefore;
    return check;
}

std::optional<Fault> SchemaUpgrade::update(Connection& connection, int version) const
{
    // Versions outside 1..4 run none.
    if (version < 1 || version > 4)
        return std::nullopt;
    if (version <= 1)
        if (auto fault = upgradeTo2(connection))
            return fault;
    if (version <= 2)
        if (auto fault = upgradeTo3(connection))
            return fault;
    if (version <= 3)
        if (auto fault = upgradeTo4(connection))
            return fault;
    return upgradeTo5(connection);
}

// The log gets its composite key and a user; the sharing log and the activity list
// start empty; the user table gets the account id.
std::optional<Fault> SchemaUpgrade::upgradeTo2(Connection& connection) const
{
    if (auto fault = run(connection, "ALTER TABLE sync_log RENAME TO _sync_log_old"))
        return fault;
    if (auto fault = create(connection, "sync_log"))
        return fault;
    // Records that meet on the new key merge; copied oldest first, the one modified
    // last (ties: the later row) is the one kept.
    if (auto fault = run(connection, "INSERT INTO sync_log (id, entityType, entityId, field, modifiedOn, action, "
                                     "isBackup, userId) SELECT id, entityType, entityId, field, modifiedOn, action, "
                                     "isBackup, '1' FROM _sync_log_old ORDER BY modifiedOn, rowid"))
        return fault;
    auto user = firstValue(connection, "SELECT id FROM user ORDER BY rowid LIMIT 1");
    if (!user.ok())
        return user.fault();
    if (!user.value())
        return Fault{"NO_USER", "the database holds no user to own its change log", "upgrade to version 2"};
    if (auto fault = run(connection, "UPDATE sync_log SET userId = :userId", {{"userId", *user.value()}}))
        return fault;
    if (auto fault = run(connection, "DROP TABLE _sync_log_old"))
        return fault;
    for (const char* table : {"sync_log_share", "notification"}) {
        if (auto fault = run(connection, std::string("DROP TABLE IF EXISTS ") + table))
            return fault;
        if (auto fault = create(connection, table))
            return fault;
    }
    if (auto fault = run(connection, "ALTER TABLE user RENAME TO _user_old"))
        return fault;
    if (auto fault = create(connection, "user"))
        return fault;
    if (auto fault = run(connection, "INSERT INTO user (id, email, password, name, isRegistered) "
                                     "SELECT id, email, password, name, isRegistered FROM _user_old AS o "
                                     "WHERE o.id IS NULL OR o.rowid = (SELECT MAX(w.rowid) FROM _user_old AS w "
                                     "WHERE w.id = o.id)"))
        return fault;
    if (auto fault = run(connection, "DROP TABLE _user_old"))
        return fault;
    return setVersion(connection, 2);
}

// Completion dates: a done task counts as done when it was last modified.
std::optional<Fault> SchemaUpgrade::upgradeTo3(Connection& connection) const
{
    if (auto fault = addColumnIfMissing(connection, "task", "doneOn"))
        return fault;
    if (auto fault = run(connection, "UPDATE task SET doneOn = lastModifiedOn WHERE isDone = 1"))
        return fault;
    return setVersion(connection, 3);
}

// Names that ignore letter case and references to the user: the groupings are rebuilt.
std::optional<Fault> SchemaUpgrade::upgradeTo4(Connection& connection) const
{
    struct Rebuild
    {
        const char* table;
        const char* columns;
        const char* latestFirst;
    };
    static constexpr Rebuild rebuilds[] = {
        {"contact", "id, name, email, isDirty, lastModifiedOn, version, createdOn, userId",
         "w.lastModifiedOn DESC, w.rowid DESC"},
        {"context", "id, name, isDirty, lastModifiedOn, version, createdOn, userId",
         "w.lastModifiedOn DESC, w.rowid DESC"},
        {"project", "id, name, isDirty, lastModifiedOn, version, createdOn, userId",
         "w.lastModifiedOn DESC, w.rowid DESC"},
        {"source", "id, name, userId", "w.rowid DESC"},
        {"tag", "id, name, taskCount, isDirty, lastUsed, lastModifiedOn, version, createdOn, userId",
         "w.lastModifiedOn DESC, w.rowid DESC"},
    };
    for (const auto& rebuild : rebuilds)
        if (auto fault = rebuildKeepingLatest(connection, rebuild.table, rebuild.columns, rebuild.latestFirst))
            return fault;
    return setVersion(connection, 4);
}

// Repeating tasks and versioned logs. Safe to run on a database where it ran in part:
// rule tables that already have the current layout keep their rows.
std::optional<Fault> SchemaUpgrade::upgradeTo5(Connection& connection) const
{
    for (const char* table : {"recurrence", "recurrence_date"}) {
        if (blueprint_.hasLayout(connection, table))
            continue;
        if (auto fault = run(connection, std::string("DROP TABLE IF EXISTS ") + table))
            return fault;
        if (auto fault = create(connection, table))
            return fault;
    }
    for (const char* column : {"recurringTaskId", "occurrenceDate", "isRecurringMaster"})
        if (auto fault = addColumnIfMissing(connection, "task", column))
            return fault;
    for (const char* table : {"sync_log", "sync_log_share"})
        if (auto fault = addColumnIfMissing(connection, table, "version"))
            return fault;
    if (auto fault = setVersion(connection, 5))
        return fault;
    // The next pull asks for every change from the beginning.
    return run(connection,
               "UPDATE preference SET value = '' WHERE id = 'syncedOn' AND value IS NOT NULL AND value <> ''");
}

std::optional<Fault> SchemaUpgrade::addMissingIndexes(Connection& connection) const
{
    for (const auto& index : blueprint_.indexes()) {
        auto present = connection.execute("SELECT type FROM sqlite_master WHERE name = :name COLLATE NOCASE",
                                          {{"name", index.name}});
        if (!present.ok())
            return present.fault();
        if (present.value().data)
            continue;
        if (auto fault = run(connection, index.createStatement))
            return fault;
    }
    return std::nullopt;
}

std::optional<Fault> SchemaUpgrade::create(Connection& connection, const char* table) const
{
    auto statement = blueprint_.createStatement(table);
    if (!statement)
        return Fault{"BLUEPRINT", std::string("the blueprint declares no table ") + table, ""};
    return run(connection, *statement);
}

std::optional<Fault> SchemaUpgrade::addColumnIfMissing(Connection& connection, const char* table,
                                                       const char* column) const
{
    auto present = BlueprintSchema::columnsOf(connection, table);
    if (present.empty())
        return Fault{"SQLITE_ERROR", std::string("no such table: ") + table, "upgrade"};
    std::string wanted = column;
    for (const auto& info : present)
        if (info.name.size() == wanted.size() &&
            std::equal(info.name.begin(), info.name.end(), wanted.begin(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); }))
            return std::nullopt;
    auto definition = blueprint_.columnDefinition(table, column);
    if (!definition)
        return Fault{"BLUEPRINT", std::string("the blueprint declares no column ") + table + "." + column, ""};
    return run(connection, std::string("ALTER TABLE ") + table + " ADD COLUMN " + *definition);
}

// Rebuilds `table` from the blueprint. Rows that share an id merge into the one
// modified last (ties: the later row), so the new key holds and no start is blocked;
// every distinct id must arrive, or the whole check fails.
std::optional<Fault> SchemaUpgrade::rebuildKeepingLatest(Connection& connection, const char* table, const char* columns,
                                                         const char* latestFirst) const
{
    std::string name = table;
    std::string old = "_" + name + "_old";
    std::string countIds = "SELECT COUNT(DISTINCT id) FROM ";
    auto before = firstValue(connection, countIds + name);
    if (!before.ok())
        return before.fault();
    if (auto fault = run(connection, "ALTER TABLE " + name + " RENAME TO " + old))
        return fault;
    if (auto fault = create(connection, table))
        return fault;
    std::string copy = "INSERT INTO " + name + " (" + columns + ") SELECT " + columns + " FROM " + old +
                       " AS o WHERE o.id IS NULL OR o.rowid = (SELECT w.rowid FROM " + old +
                       " AS w WHERE w.id = o.id ORDER BY " + latestFirst + " LIMIT 1)";
    if (auto fault = run(connection, copy))
        return fault;
    auto after = firstValue(connection, countIds + name);
    if (!after.ok())
        return after.fault();
    auto count = [](const std::optional<platform::fields::Value>& v) {
        return v ? platform::fields::toInteger(*v) : 0;
    };
    if (count(before.value()) != count(after.value()))
        return Fault{"UPGRADE", "rows of " + name + " would be lost in its rebuild", "upgrade to version 4"};
    return run(connection, "DROP TABLE " + old);
}

} // namespace tivora::business
