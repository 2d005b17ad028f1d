#pragma once

#include <filesystem>
#include <optional>

#include "business/BlueprintSchema.h"
#include "platform/async/Fault.h"
#include "platform/sql/Connection.h"

namespace tivora::business {

// What the version check found and did.
struct VersionCheck
{
    // The "version" preference before and after; absent when there is no such row.
    std::optional<int> versionBefore;
    std::optional<int> versionAfter;
    bool upgraded = false;
    // Set when the check failed; the file is then as it was before.
    std::optional<platform::async::Fault> error;
};

// Brings an existing database file to the current schema version: every upgrade step
// from the stored version up runs in one immediate transaction, which any failure
// rolls back whole. Each step checks what is there first, so a step that ran in part
// before (a column already added) finishes instead of failing, and no step throws
// away rows it can keep. Tables, columns and indexes come from the blueprint; an index
// is no new version, so a database at the current version gains the indexes it lacks
// in the same transaction.
//
// A file the app could not work on is refused before anything is written to it: one
// it may not write to, one without a version or with one that is no number or newer
// than the current version, and one that lacks a table or column of the blueprint.
class SchemaUpgrade
{
public:
    SchemaUpgrade(const BlueprintSchema& blueprint, int currentVersion);

    // On its own short-lived connection; compacts the file after an upgrade.
    VersionCheck checkVersion(const std::filesystem::path& file) const;
    // The steps from `version` up, on a connection inside a transaction.
    std::optional<platform::async::Fault> update(platform::sql::Connection& connection, int version) const;

    std::optional<platform::async::Fault> upgradeTo2(platform::sql::Connection& connection) const;
    std::optional<platform::async::Fault> upgradeTo3(platform::sql::Connection& connection) const;
    std::optional<platform::async::Fault> upgradeTo4(platform::sql::Connection& connection) const;
    std::optional<platform::async::Fault> upgradeTo5(platform::sql::Connection& connection) const;
    // Creates the blueprint's indexes the database lacks; changes nothing when all are
    // there. Runs on a database that has every table of the blueprint.
    std::optional<platform::async::Fault> addMissingIndexes(platform::sql::Connection& connection) const;

private:
    std::optional<platform::async::Fault> create(platform::sql::Connection& connection, const char* table) const;
    std::optional<platform::async::Fault> addColumnIfMissing(platform::sql::Connection& connection, const char* table,
                                                             const char* column) const;
    std::optional<platform::async::Fault> rebuildKeepingLatest(platform::sql::Connection& connection, const char* table,
                                                               const char* columns, const char* latestFirst) const;

    const BlueprintSchema& blueprint_;
    int currentVersion_;
};

} // namespace tivora::business
