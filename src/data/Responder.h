#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/BatchOutcome.h"
#include "platform/async/Fault.h"
#include "platform/sql/Row.h"
#include "platform/sql/RowSink.h"

namespace tivora::data {

// The outcome callbacks of one queued request, fixed when it is made. Either may be
// absent; that outcome is then dropped. Shared with the queue, so not copyable.
template <typename Outcome> class BasicResponder
{
public:
    using ResultFunction = std::function<void(const Outcome&)>;
    using ErrorFunction = std::function<void(const platform::async::Fault&)>;

    explicit BasicResponder(ResultFunction result = {}, ErrorFunction error = {})
        : result_(std::move(result)), error_(std::move(error))
    {}
    virtual ~BasicResponder() = default;
    BasicResponder(const BasicResponder&) = delete;
    BasicResponder& operator=(const BasicResponder&) = delete;

    const ResultFunction& result() const { return result_; }
    const ErrorFunction& error() const { return error_; }
    // A sink that fills the statement's rows as they are read (statements only); none
    // keeps them as records.
    virtual std::shared_ptr<platform::sql::RowSink> makeRowSink() const { return nullptr; }

private:
    ResultFunction result_;
    ErrorFunction error_;
};

// The responder of one statement: receives its statement result.
using Responder = BasicResponder<platform::sql::StatementResult>;
// The responder of a batch: receives the outcome of every statement, in order.
using BatchResponder = BasicResponder<BatchOutcomeList>;

} // namespace tivora::data
