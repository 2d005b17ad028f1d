#pragma once

#include <cstddef>
#include <string>

#include "data/ConditionalFunctionResultHandler.h"

namespace tivora::data {

// A write guarded by a row count: the check query runs first, and the write is queued
// only when the check returned exactly the expected number of rows (0 meaning none).
// Otherwise the token answers an empty list, which differs from a write's absent rows.
// Check and write are two requests: whatever was already waiting runs between them.
// Made with std::make_shared; `execute` starts it.
template <typename T = platform::sql::Row>
class ConditionalResultHandler : public ConditionalFunctionResultHandler<platform::sql::Row, T>
{
    using Base = ConditionalFunctionResultHandler<platform::sql::Row, T>;

public:
    using Token = typename Base::Token;
    // Receives the write's whole statement result and answers the token itself.
    using HandlerFunction = typename Base::HandlerFunction;

    ConditionalResultHandler(Token token, SQLService& service, std::size_t recordcountValue, std::string conditionText,
                             platform::sql::Parameters conditionParams, std::string text,
                             platform::sql::Parameters params, HandlerFunction handlerFunction = {})
        : Base(std::move(token), service, std::move(conditionText), std::move(conditionParams),
               countIs(recordcountValue), std::move(text), std::move(params), std::move(handlerFunction))
    {}

private:
    static typename Base::ConditionFunction countIs(std::size_t expected)
    {
        return [expected](const Rows<platform::sql::Row>& check, const platform::sql::Parameters&,
                          const platform::sql::Parameters&) { return (check ? check->size() : 0) == expected; };
    }
};

} // namespace tivora::data
