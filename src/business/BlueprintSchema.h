#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Fault.h"
#include "platform/sql/Connection.h"
#include "platform/sql/SchemaFacts.h"

namespace tivora::business {

using ColumnInfo = platform::sql::ColumnInfo;
using IndexInfo = platform::sql::IndexInfo;

// The tables and indexes of the blueprint script as SQLite itself reads them, so the
// upgrades create every table, column and index exactly as the blueprint declares it.
class BlueprintSchema
{
public:
    // What the build read from the blueprint script when it built the blueprint
    // database: the start-up check needs nothing else of it.
    static const BlueprintSchema& built();
    // Runs `script` into an in-memory database and reads it there.
    explicit BlueprintSchema(std::string_view script);
    explicit BlueprintSchema(const platform::sql::SchemaFacts& facts);

    // The script could not be run; every lookup then finds nothing.
    const std::optional<platform::async::Fault>& error() const { return error_; }

    std::optional<std::string> createStatement(std::string_view table) const;
    const std::vector<ColumnInfo>* columns(std::string_view table) const;
    // "name TYPE [NOT NULL] [DEFAULT x]", as ALTER TABLE ... ADD COLUMN takes it.
    std::optional<std::string> columnDefinition(std::string_view table, std::string_view column) const;
    // In the order the script declares them.
    const std::vector<IndexInfo>& indexes() const { return indexes_; }

    // The columns of `table` in an open database, empty when it has no such table.
    static std::vector<ColumnInfo> columnsOf(platform::sql::Connection& connection, std::string_view table)
    {
        return platform::sql::columnsOf(connection, table);
    }
    // Whether `table` in that database has the blueprint's layout: the same columns,
    // types, defaults and key.
    bool hasLayout(platform::sql::Connection& connection, std::string_view table) const;
    // The first table or column of the blueprint that database lacks, as "the table
    // task" or "the column task.title"; none when it has them all. Tables and columns of
    // its own beyond them do not count.
    std::optional<std::string> firstMissing(platform::sql::Connection& connection) const;

    // Every table and index, to compare schemas read two ways.
    platform::sql::SchemaFacts facts() const;

private:
    void take(const platform::sql::SchemaFacts& facts);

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
