/*
 * Holds the blueprint's tables and indexes and compares open databases with them. The facts come
 * either from the build or from running a script in memory, and both paths end in take, which
 * fills the lookups. Definitions are looked up by exact name, while the comparisons with a
 * database ignore case.
 */
#include "business/BlueprintSchema.h"

#include <algorithm>
#include <cctype>

namespace tivora::business {

namespace {
std::string folded(std::string text, int (*convert)(int))
{
    // The cast to unsigned char matters: tolower and toupper are undefined for negative values,
    // which a plain char can hold for non-ASCII text.
    for (char& c : text)
        c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return text;
}

// Columns compared without regard to the case of names and types, in name order.
std::vector<ColumnInfo> normalised(std::vector<ColumnInfo> columns)
{
    for (auto& column : columns) {
        column.name = folded(column.name, std::tolower);
        column.type = folded(column.type, std::toupper);
    }
    // Sorting makes the order of columns irrelevant, so a table with id and title equals one with
    // title and id. The names are already lower-case here, so both sides sort alike.
    std::sort(columns.begin(), columns.end(), [](const ColumnInfo& a, const ColumnInfo& b) { return a.name < b.name; });
    return columns;
}
} // namespace

const BlueprintSchema& BlueprintSchema::built()
{
    // Built on the first call and kept for the rest of the program, so references and column
    // pointers taken from it stay valid. The included file supplies the constructor's argument.
    static const BlueprintSchema schema(
#include "business/BlueprintFacts.inc"
    );
    return schema;
}

// Each failing step stores its fault and returns before take, which leaves the tables and indexes
// empty. The in-memory database goes with the connection at the end; only the facts read from it
// remain.
BlueprintSchema::BlueprintSchema(std::string_view script)
{
    platform::sql::Connection connection;
    if (auto fault = connection.open(":memory:")) {
        error_ = fault;
        return;
    }
    if (auto fault = connection.executeScript(script)) {
        error_ = fault;
        return;
    }
    auto facts = platform::sql::readSchema(connection);
    if (!facts.ok()) {
        error_ = facts.fault();
        return;
    }
    take(facts.value());
}

BlueprintSchema::BlueprintSchema(const platform::sql::SchemaFacts& facts)
{
    take(facts);
}

void BlueprintSchema::take(const platform::sql::SchemaFacts& facts)
{
    for (const auto& table : facts.tables)
        tables_.emplace(table.name, Table{table.createStatement, table.columns});
    indexes_ = facts.indexes;
}

// The tables come out in name order, since the map sorts them, whereas the indexes keep the order
// in which they were taken.
platform::sql::SchemaFacts BlueprintSchema::facts() const
{
    platform::sql::SchemaFacts out;
    for (const auto& [name, table] : tables_)
        out.tables.push_back(platform::sql::TableInfo{name, table.createStatement, table.columns});
    out.indexes = indexes_;
    return out;
}

std::optional<std::string> BlueprintSchema::createStatement(std::string_view table) const
{
    auto found = tables_.find(table);
    if (found == tables_.end())
        return std::nullopt;
    return found->second.createStatement;
}

// The pointer leads into this schema and must not outlive it; null means that the blueprint has no
// such table.
const std::vector<ColumnInfo>* BlueprintSchema::columns(std::string_view table) const
{
    auto found = tables_.find(table);
    return found == tables_.end() ? nullptr : &found->second.columns;
}

std::optional<std::string> BlueprintSchema::columnDefinition(std::string_view table, std::string_view column) const
{
    const auto* all = columns(table);
    if (!all)
        return std::nullopt;
    for (const auto& info : *all) {
        if (info.name != column)
            continue;
        // A column count of type INTEGER, not null and with default 0, gives "count INTEGER NOT
        // NULL DEFAULT 0". The default is appended as the text that was read, without added
        // quotes, and a key is not expressed.
        std::string definition = info.name + " " + info.type;
        if (info.notNull)
            definition += " NOT NULL";
        if (info.defaultValue)
            definition += " DEFAULT " + *info.defaultValue;
        return definition;
    }
    return std::nullopt;
}

// Tables are checked in name order and columns in their stored order, which decides what counts as
// first. Only names are compared, so a column of another type is not reported.
std::optional<std::string> BlueprintSchema::firstMissing(platform::sql::Connection& connection) const
{
    for (const auto& [table, expected] : tables_) {
        auto present = columnsOf(connection, table);
        // A SQLite table has at least one column, so an empty list means that the table is absent.
        if (present.empty())
            return "the table " + table;
        for (const auto& column : expected.columns) {
            const auto wanted = folded(column.name, std::tolower);
            bool found = std::any_of(present.begin(), present.end(),
                                     [&](const ColumnInfo& info) { return folded(info.name, std::tolower) == wanted; });
            if (!found)
                return "the column " + table + "." + column.name;
        }
    }
    return std::nullopt;
}

bool BlueprintSchema::hasLayout(platform::sql::Connection& connection, std::string_view table) const
{
    const auto* expected = columns(table);
    if (!expected)
        return false;
    // A table the database lacks yields no columns and so differs from a blueprint table that has
    // some.
    return normalised(columnsOf(connection, table)) == normalised(*expected);
}

} // namespace tivora::business
