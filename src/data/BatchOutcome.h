#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sql/Row.h"

namespace tivora::data {

// One statement of a batch as it is queued.
struct BatchItem
{
    std::string sql;
    platform::sql::Parameters parameters;
    // Names the statement's rows in the answer; "" for none.
    std::string id;
};

// What one statement of a batch gave.
struct BatchOutcome
{
    platform::sql::StatementResult result;
    std::string id;
};

// One entry per statement, in statement order.
using BatchOutcomeList = std::vector<BatchOutcome>;

} // namespace tivora::data
