/*
 * Reads a database's tables, columns and declared indexes through SQLite's own catalogue, and
 * prints such facts as C++ source. readSchema lists the tables, asks columnsOf for each one's
 * columns, then lists the indexes; a failure of either listing ends it with that fault.
 * asInitializer needs no connection and works from the facts alone.
 */
#include "platform/sql/SchemaFacts.h"

namespace tivora::platform::sql {

namespace {
using fields::toInteger;
using fields::toOptionalText;
using fields::toText;

// A raw string literal; schema texts never hold its closing sequence.
std::string literal(std::string_view text)
{
    // The custom delimiter lets quotes, backslashes and line breaks stand unescaped in the text.
    return "R\"schema(" + std::string(text) + ")schema\"";
}
} // namespace

std::vector<ColumnInfo> columnsOf(Connection& connection, std::string_view table)
{
    auto read = connection.execute("SELECT name, type, \"notnull\" AS required, dflt_value AS defaultValue, pk "
                                   "FROM pragma_table_info(:table) ORDER BY cid",
                                   {{"table", std::string(table)}});
    std::vector<ColumnInfo> out;
    // A failed query and an unknown table both give an empty list.
    if (!read.ok() || !read.value().data)
        return out;
    for (const auto& row : *read.value().data)
        out.push_back(ColumnInfo{toText(row.at("name")), toText(row.at("type")), toInteger(row.at("required")) != 0,
                                 toOptionalText(row.at("defaultValue")), static_cast<int>(toInteger(row.at("pk")))});
    return out;
}

Outcome<SchemaFacts> readSchema(Connection& connection)
{
    SchemaFacts facts;
    auto tables = connection.execute("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
    if (!tables.ok())
        return tables.fault();
    // The result holds no list at all when nothing matched, so a database without tables goes
    // through the loop zero times.
    for (const auto& row : tables.value().data.value_or(std::vector<Row>{})) {
        std::string name = toText(row.at("name"));
        auto columns = columnsOf(connection, name);
        // The name is moved only here, after it has served to read the columns.
        facts.tables.push_back(TableInfo{std::move(name), toText(row.at("sql")), std::move(columns)});
    }
    // Indexes SQLite makes for keys have no statement of their own.
    auto indexes = connection.execute("SELECT name, tbl_name AS tableName, sql FROM sqlite_master "
                                      "WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid");
    if (!indexes.ok())
        return indexes.fault();
    for (const auto& row : indexes.value().data.value_or(std::vector<Row>{}))
        facts.indexes.push_back(IndexInfo{toText(row.at("name")), toText(row.at("tableName")), toText(row.at("sql"))});
    return facts;
}

std::string asInitializer(const SchemaFacts& facts)
{
    // The braces fill the structs by position, so the order of the printed values must follow the
    // field order in SchemaFacts.h.
    std::string out = "tivora::platform::sql::SchemaFacts{\n    {\n";
    for (const auto& table : facts.tables) {
        out += "        {" + literal(table.name) + ",\n         " + literal(table.createStatement) + ",\n         {\n";
        // A nullable INTEGER column "id" that is the whole primary key and has no default prints
        // as its two raw literals, then false, std::nullopt, 1.
        for (const auto& column : table.columns)
            out += "             {" + literal(column.name) + ", " + literal(column.type) + ", " +
                   (column.notNull ? "true" : "false") + ", " +
                   (column.defaultValue ? "std::optional<std::string>(" + literal(*column.defaultValue) + ")"
                                        : std::string("std::nullopt")) +
                   ", " + std::to_string(column.primaryKeyPosition) + "},\n";
        out += "         }},\n";
    }
    out += "    },\n    {\n";
    for (const auto& index : facts.indexes)
        out += "        {" + literal(index.name) + ", " + literal(index.table) + ", " + literal(index.createStatement) +
               "},\n";
    out += "    }}";
    return out;
}

} // namespace tivora::platform::sql
