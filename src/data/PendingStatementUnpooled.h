#pragma once

#include <memory>
#include <string>

#include "data/Responder.h"
#include "platform/sql/Row.h"

namespace tivora::data {

// One queued single statement.
struct PendingStatementUnpooled
{
    std::string sql;
    platform::sql::Parameters parameters;
    std::shared_ptr<Responder> responder;
};

} // namespace tivora::data
