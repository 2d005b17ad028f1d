#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fields/FieldTable.h"

namespace tivora::data {

// Fragments of the stores' statement texts made from lists of column names, so a store
// names its columns once (in its record's field table). Every value stays a named
// parameter of the column's name.
namespace sqlText {

// The names of a record's fields, in their order: the columns of its table.
template <typename T> std::vector<std::string> columnsOf(const platform::fields::FieldTable<T>& fields)
{
    std::vector<std::string> names;
    for (const auto& field : fields.fields())
        names.push_back(field.name);
    return names;
}

// "a, b, c", each name after `prefix` (":" gives the parameters).
std::string joined(const std::vector<std::string>& names, std::string_view prefix = "");
// "<verb> INTO table (a, b) VALUES (:a, :b)"; `verb` is "INSERT" or "INSERT OR REPLACE".
std::string insertInto(std::string_view verb, std::string_view table, const std::vector<std::string>& columns);
// "a = :a, b = :b".
std::string assignments(const std::vector<std::string>& columns);
// The condition that no row of the change log `logTable` waits for the item of
// `entityType` whose id is the parameter `idParameter`.
std::string noWaitingChange(std::string_view logTable, std::string_view entityType, std::string_view idParameter);

} // namespace sqlText

} // namespace tivora::data
