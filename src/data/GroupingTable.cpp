/*
 * Builds a store's four write statements from its column names, so that inserts, updates and
 * pulled writes agree on which columns they leave out.
 */
#include "data/GroupingTable.h"

#include <algorithm>

#include "data/SqlText.h"

namespace tivora::data {

namespace {

bool isIn(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An update keeps the row's id, its owner and its creation time.
const std::vector<std::string> keptByUpdates = {"id", "userId", "createdOn"};

} // namespace

GroupingSql::GroupingSql(const GroupingTable& table, const std::vector<std::string>& storedColumns,
                         const char* entityType)
{
    std::vector<std::string> written;
    std::vector<std::string> updated;
    // With columns id, name and isDirty, and isDirty left to the table, written becomes id, name
    // and updated becomes name alone.
    for (const auto& column : storedColumns) {
        if (isIn(table.leftToTheTable, column))
            continue;
        written.push_back(column);
        if (!isIn(keptByUpdates, column))
            updated.push_back(column);
    }
    const std::string name = table.table;
    insert = sqlText::insertInto("INSERT", name, written);
    update = "UPDATE " + name + " SET " + sqlText::assignments(updated) + " WHERE id = :id";
    deleteById = "DELETE FROM " + name + " WHERE id = :id";
    // The SELECT has no FROM, so it gives one row when the guard holds and none otherwise. A
    // held-back record thus changes no rows and raises no error.
    syncInsert = std::string(table.pulledWriteReplaces ? "INSERT OR REPLACE" : "INSERT") + " INTO " + name + " (" +
                 sqlText::joined(written) + ") SELECT " + sqlText::joined(written, ":") + " WHERE " +
                 sqlText::noWaitingChange("sync_log", entityType, "id");
}

} // namespace tivora::data
