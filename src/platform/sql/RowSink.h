#pragma once

#include <string>
#include <vector>

#include "platform/fields/Value.h"

namespace tivora::platform::sql {

// Takes the rows of a statement as SQLite steps through them, in place of the records
// of its result: a value object is filled straight from each row, on the connection's
// thread, and no row is kept as a record on the way.
class RowSink
{
public:
    virtual ~RowSink() = default;

    // Before the first row: the result name of every column, in column order.
    virtual void columns(const std::vector<std::string>& names) = 0;
    // One row's values, in column order; the sink may move them out.
    virtual void row(std::vector<fields::Value>& values) = 0;
};

} // namespace tivora::platform::sql
