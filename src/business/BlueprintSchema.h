#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Fault.h"
#include "platform/sql/Connection.h"

namespace tivora::business {

// One column as SQLite reports it.
struct ColumnInfo
{
    std::string name;
    std::string type;
    bool notNull = false;
    std::optional<std::string> defaultValue; // the default's SQL text
    int primaryKeyPosition = 0;              // 1-based place in the key, 0 when not part of it

    bool operator==(const ColumnInfo&) const = default;
};

// An index the blueprint declares (not one SQLite makes for a key).
struct IndexInfo
{
    std::string name;
    std::string table;
    std::string createStatement;
};

// The tables and indexes of the blueprint script, read by SQLite itself from an
// in-memory copy, so the upgrades create every table, column and index exactly as the
// blueprint declares it.
class BlueprintSchema
{
public:
    explicit BlueprintSchema(std::string_view script);

    // The script could not be run; every lookup then finds nothing.
    const std::optional<platform::async::Fault>& error() const { return error_; }

    std::optional<std::string> createStatement(std::string_view table) const;
    const std::vector<ColumnInfo>* columns(std::string_view table) const;
    // "name TYPE [NOT NULL] [DEFAULT x]", as ALTER TABLE ... ADD COLUMN takes it.
    std::optional<std::string> columnDefinition(std::string_view table, std::string_view column) const;
    // In the order the script declares them.
    const std::vector<IndexInfo>& indexes() const { return indexes_; }

    // The columns of `table` in an open database, empty when it has no such table.
    static std::vector<ColumnInfo> columnsOf(platform::sql::Connection& connection, std::string_view table);
    // Whether `table` in that database has the blueprint's layout: the same columns,
    // types, defaults and key.
    bool hasLayout(platform::sql::Connection& connection, std::string_view table) const;
    // The first table or column of the blueprint that database lacks, as "the table
    // task" or "the column task.title"; none when it has them all. Tables and columns of
    // its own beyond them do not count.
    std::optional<std::string> firstMissing(platform::sql::Connection& connection) const;

private:
    struct Table
    {
        std::string createStatement;
        std::vector<ColumnInfo> columns;
    };

    std::map<std::string, Table, std::less<>> tables_;
    std::vector<IndexInfo> indexes_;
    std::optional<platform::async::Fault> error_;
};

} // namespace tivora::business
