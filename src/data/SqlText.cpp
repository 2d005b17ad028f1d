/*
 * Builds SQL fragments by plain concatenation. Names go into the text unquoted and unescaped, so
 * they must be fixed names of the program, never user input; values are bound later.
 */
#include "data/SqlText.h"

namespace tivora::data::sqlText {

std::string joined(const std::vector<std::string>& names, std::string_view prefix)
{
    std::string out;
    for (const auto& name : names) {
        // The text is empty only before the first name, so separators fall between names and an
        // empty list gives an empty text.
        if (!out.empty())
            out += ", ";
        out += prefix;
        out += name;
    }
    return out;
}

std::string insertInto(std::string_view verb, std::string_view table, const std::vector<std::string>& columns)
{
    return std::string(verb) + " INTO " + std::string(table) + " (" + joined(columns) + ") VALUES (" +
           joined(columns, ":") + ")";
}

std::string assignments(const std::vector<std::string>& columns)
{
    std::string out;
    for (const auto& column : columns) {
        if (!out.empty())
            out += ", ";
        out += column + " = :" + column;
    }
    return out;
}

std::string noWaitingChange(std::string_view logTable, std::string_view entityType, std::string_view idParameter)
{
    // The type becomes a quoted literal, while the id stays a parameter and is passed without its
    // colon: "sync_log", "SOURCE" and "id" give entityId = :id AND entityType = 'SOURCE'.
    return "NOT EXISTS (SELECT 1 FROM " + std::string(logTable) + " WHERE entityId = :" + std::string(idParameter) +
           " AND entityType = '" + std::string(entityType) + "')";
}

} // namespace tivora::data::sqlText
