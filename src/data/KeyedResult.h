#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/RowMapping.h"

namespace tivora::data {

// The answer of a keyed sequence: one entry per key that ran, holding the rows of its
// statements (absent, or a list when the sequence collects rows).
struct KeyedResult
{
    std::map<std::string, std::optional<std::vector<platform::sql::Row>>> entries;

    bool has(const std::string& key) const { return entries.count(key) != 0; }
    // The rows under `key` filled as a value class; absent for a key that holds none.
    template <typename T> Rows<T> rowsAs(const std::string& key) const
    {
        auto found = entries.find(key);
        return found == entries.end() ? Rows<T>{} : fillRows<T>(found->second);
    }
};

} // namespace tivora::data
