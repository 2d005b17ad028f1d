#pragma once

#include <string>
#include <vector>

namespace tivora::data {

// How the writes of a grouping store name its table.
struct GroupingTable
{
    const char* table;
    // A pulled record is written by an insert-or-replace; otherwise the table's key
    // replaces a stored row of the same id.
    bool pulledWriteReplaces = false;
    // Stored fields no write names: their columns keep what the table gives them.
    std::vector<std::string> leftToTheTable = {};
};

// The write statements of a grouping store, made from its table, its columns (the
// record's stored fields) and the entity type its rows in the change log name, which
// guards the pulled writes.
struct GroupingSql
{
    GroupingSql(const GroupingTable& table, const std::vector<std::string>& storedColumns, const char* entityType);

    std::string insert;
    std::string update;
    std::string deleteById;
    std::string syncInsert;
};

} // namespace tivora::data
