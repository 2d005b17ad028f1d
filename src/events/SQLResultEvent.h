#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/async/Fault.h"
#include "platform/events/Event.h"
#include "platform/sql/Row.h"

namespace tivora::events {

// A store's report of a statement it ran without a token, announced on the store.
class SQLResultEvent : public platform::events::Event
{
public:
    static constexpr const char* RESULT = "SQLResultEvent.RESULT";
    static constexpr const char* ERROR = "SQLResultEvent.ERROR";

    explicit SQLResultEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {}

    // For RESULT the statement's rows, an empty list when it produced none; for ERROR
    // the database error.
    std::variant<std::vector<platform::sql::Row>, platform::async::Fault> data;
};

} // namespace tivora::events
