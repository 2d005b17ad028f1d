#include "business/BlueprintSchema.h"

#include <algorithm>
#include <cctype>

namespace tivora::business {

namespace {
using platform::fields::toInteger;
using platform::fields::toOptionalText;
using platform::fields::toText;

std::string folded(std::string text, int (*convert)(int))
{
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
    std::sort(columns.begin(), columns.end(), [](const ColumnInfo& a, const ColumnInfo& b) { return a.name < b.name; });
    return columns;
}
} // namespace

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
    auto listed = connection.execute("SELECT name, sql FROM sqlite_master WHERE type = 'table'");
    if (!listed.ok()) {
        error_ = listed.fault();
        return;
    }
    for (const auto& row : listed.value().data.value_or(std::vector<platform::sql::Row>{})) {
        std::string name = toText(row.at("name"));
        tables_.emplace(name, Table{toText(row.at("sql")), columnsOf(connection, name)});
    }
    // Indexes SQLite makes for keys have no statement of their own.
    auto indexes = connection.execute("SELECT name, tbl_name AS tableName, sql FROM sqlite_master "
                                      "WHERE type = 'index' AND sql IS NOT NULL ORDER BY rowid");
    if (!indexes.ok()) {
        error_ = indexes.fault();
        return;
    }
    for (const auto& row : indexes.value().data.value_or(std::vector<platform::sql::Row>{}))
        indexes_.push_back(IndexInfo{toText(row.at("name")), toText(row.at("tableName")), toText(row.at("sql"))});
}

std::optional<std::string> BlueprintSchema::createStatement(std::string_view table) const
{
    auto found = tables_.find(table);
    if (found == tables_.end())
        return std::nullopt;
    return found->second.createStatement;
}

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
        std::string definition = info.name + " " + info.type;
        if (info.notNull)
            definition += " NOT NULL";
        if (info.defaultValue)
            definition += " DEFAULT " + *info.defaultValue;
        return definition;
    }
    return std::nullopt;
}

std::vector<ColumnInfo> BlueprintSchema::columnsOf(platform::sql::Connection& connection, std::string_view table)
{
    auto read = connection.execute("SELECT name, type, \"notnull\" AS required, dflt_value AS defaultValue, pk "
                                   "FROM pragma_table_info(:table) ORDER BY cid",
                                   {{"table", std::string(table)}});
    std::vector<ColumnInfo> out;
    if (!read.ok() || !read.value().data)
        return out;
    for (const auto& row : *read.value().data)
        out.push_back(ColumnInfo{toText(row.at("name")), toText(row.at("type")), toInteger(row.at("required")) != 0,
                                 toOptionalText(row.at("defaultValue")), static_cast<int>(toInteger(row.at("pk")))});
    return out;
}

std::optional<std::string> BlueprintSchema::firstMissing(platform::sql::Connection& connection) const
{
    for (const auto& [table, expected] : tables_) {
        auto present = columnsOf(connection, table);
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
    return normalised(columnsOf(connection, table)) == normalised(*expected);
}

} // namespace tivora::business
