#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Connection.h"
#include "platform/sql/Outcome.h"

namespace tivora::platform::sql {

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

struct TableInfo
{
    std::string name;
    std::string createStatement;
    std::vector<ColumnInfo> columns;

    bool operator==(const TableInfo&) const = default;
};

// An index a schema declares (not one SQLite makes for a key).
struct IndexInfo
{
    std::string name;
    std::string table;
    std::string createStatement;

    bool operator==(const IndexInfo&) const = default;
};

// The tables (in name order) and declared indexes (in declaration order) of a database.
struct SchemaFacts
{
    std::vector<TableInfo> tables;
    std::vector<IndexInfo> indexes;

    bool operator==(const SchemaFacts&) const = default;
};

// Reads them from an open database.
Outcome<SchemaFacts> readSchema(Connection& connection);
// The columns of `table` in an open database, empty when it has no such table.
std::vector<ColumnInfo> columnsOf(Connection& connection, std::string_view table);
// The facts as a C++ expression of type SchemaFacts, for a source file the build writes.
std::string asInitializer(const SchemaFacts& facts);

} // namespace tivora::platform::sql
