#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fields/Value.h"

namespace tivora::platform::sql {

// One row as a record: the column's result name (its alias, else its name) to its value.
using Row = std::map<std::string, fields::Value, std::less<>>;

// Named parameters of a statement: each key is bound as ":" + key.
using Parameters = std::map<std::string, fields::Value, std::less<>>;

// The outcome of one statement.
struct StatementResult
{
    // The rows in the order SQLite returns them; absent (not an empty list) when the
    // statement produced none: after every write and after a query that matched nothing.
    std::optional<std::vector<Row>> data;
    // How many rows a write changed.
    std::int64_t rowsAffected = 0;
};

} // namespace tivora::platform::sql
