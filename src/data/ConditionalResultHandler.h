#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "data/RowMapping.h"
#include "data/SQLService.h"
#include "platform/async/AsyncToken.h"

namespace tivora::data {

// A write guarded by a row count: the check query runs first, and the write is queued
// only when the check returned exactly the expected number of rows (0 meaning none).
// Otherwise the token answers an empty list, which differs from a write's absent rows.
// Check and write are two requests: whatever was already waiting runs between them.
// Made with std::make_shared; `execute` starts it.
template <typename T = platform::sql::Row>
class ConditionalResultHandler : public std::enable_shared_from_this<ConditionalResultHandler<T>>
{
public:
    using Token = platform::async::AsyncToken<Rows<T>>;
    // Receives the write's whole statement result and answers the token itself.
    using HandlerFunction = std::function<void(const platform::sql::StatementResult&)>;

    ConditionalResultHandler(Token token, SQLService& service, std::size_t recordcountValue, std::string conditionText,
                             platform::sql::Parameters conditionParams, std::string text,
                             platform::sql::Parameters params, HandlerFunction handlerFunction = {})
        : token(std::move(token)), service_(service), recordcountValue_(recordcountValue),
          conditionText_(std::move(conditionText)), text_(std::move(text)), params_(std::move(params)),
          conditionParams_(std::move(conditionParams)), handlerFunction_(std::move(handlerFunction))
    {}
    virtual ~ConditionalResultHandler() = default;

    void execute()
    {
        auto self = this->shared_from_this();
        service_.execute(
            conditionText_, conditionParams_,
            [self](const platform::sql::StatementResult& result) { self->conditionResultFunction(result); },
            [self](const platform::async::Fault& error) { self->errorFunction(error); });
    }

    void errorFunction(const platform::async::Fault& error) { token.fail(error); }

protected:
    virtual void resultFunction(const platform::sql::StatementResult& result)
    {
        token.resolve(fillRows<T>(result.data));
    }

    Token token;

private:
    void conditionResultFunction(const platform::sql::StatementResult& check)
    {
        std::size_t found = check.data ? check.data->size() : 0;
        if (found != recordcountValue_) {
            token.resolve(RowList<T>{});
            return;
        }
        auto self = this->shared_from_this();
        service_.execute(
            text_, params_,
            [self](const platform::sql::StatementResult& result) {
                if (self->handlerFunction_)
                    self->handlerFunction_(result);
                else
                    self->resultFunction(result);
            },
            [self](const platform::async::Fault& error) { self->errorFunction(error); });
    }

    SQLService& service_;
    std::size_t recordcountValue_;
    std::string conditionText_;
    std::string text_;
    platform::sql::Parameters params_;
    platform::sql::Parameters conditionParams_;
    HandlerFunction handlerFunction_;
};

} // namespace tivora::data
