#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/AsyncResultHandler.h"
#include "data/RowMapping.h"
#include "data/SQLService.h"

namespace tivora::data {

// A write guarded by a test function over the check query's rows (filled as `CheckT`).
// When the test agrees the write is queued and its rows (as `T`) or error answer the
// token; otherwise the token answers an empty list. The test may act on its own, for
// instance queue an update instead. Made with std::make_shared; `execute` starts it.
template <typename CheckT = platform::sql::Row, typename T = platform::sql::Row>
class ConditionalFunctionResultHandler
    : public AsyncResultHandler<T>,
      public std::enable_shared_from_this<ConditionalFunctionResultHandler<CheckT, T>>
{
public:
    using Token = typename AsyncResultHandler<T>::Token;
    using ConditionFunction = std::function<bool(const Rows<CheckT>& check, const platform::sql::Parameters& params,
                                                 const platform::sql::Parameters& conditionParams)>;
    using HandlerFunction = std::function<void(const platform::sql::StatementResult&)>;

    ConditionalFunctionResultHandler(Token token, SQLService& service, std::string conditionText,
                                     platform::sql::Parameters conditionParams, ConditionFunction conditionFunction,
                                     std::string text, platform::sql::Parameters params,
                                     HandlerFunction handlerFunction = {})
        : AsyncResultHandler<T>(std::move(token)), service_(service), conditionFunction_(std::move(conditionFunction)),
          conditionText_(std::move(conditionText)), text_(std::move(text)), params_(std::move(params)),
          conditionParams_(std::move(conditionParams)), handlerFunction_(std::move(handlerFunction))
    {}

    void execute()
    {
        auto self = this->shared_from_this();
        service_.execute(
            conditionText_, conditionParams_,
            [self](const platform::sql::StatementResult& result) { self->conditionResultFunction(result); },
            [self](const platform::async::Fault& error) { self->errorFunction(error); });
    }

private:
    void conditionResultFunction(const platform::sql::StatementResult& check)
    {
        if (!conditionFunction_ || !conditionFunction_(fillRows<CheckT>(check.data), params_, conditionParams_)) {
            this->token.resolve(RowList<T>{});
            return;
        }
        auto self = this->shared_from_this();
        if (!handlerFunction_) {
            service_.executeWithResponder(text_, params_, self);
            return;
        }
        service_.execute(
            text_, params_, [self](const platform::sql::StatementResult& result) { self->handlerFunction_(result); },
            [self](const platform::async::Fault& error) { self->errorFunction(error); });
    }

    SQLService& service_;
    ConditionFunction conditionFunction_;
    std::string conditionText_;
    std::string text_;
    platform::sql::Parameters params_;
    platform::sql::Parameters conditionParams_;
    HandlerFunction handlerFunction_;
};

} // namespace tivora::data
