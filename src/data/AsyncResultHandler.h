#pragma once

#include <memory>
#include <type_traits>

#include "data/Responder.h"
#include "data/RowMapping.h"
#include "platform/async/AsyncToken.h"

namespace tivora::data {

// Answers a token with the rows of one statement (absent when there are none), filled
// as `T`, or with the database error unchanged.
template <typename T = platform::sql::Row> class AsyncResultHandler : public Responder
{
public:
    using Token = platform::async::AsyncToken<Rows<T>>;

    explicit AsyncResultHandler(Token token)
        : Responder([this](const platform::sql::StatementResult& result) { resultFunction(result); },
                    [this](const platform::async::Fault& error) { errorFunction(error); }),
          token(std::move(token))
    {}

    std::shared_ptr<platform::sql::RowSink> makeRowSink() const override
    {
        if constexpr (std::is_same_v<T, platform::sql::Row>)
            return nullptr;
        else
            return std::make_shared<FilledRows<T>>();
    }

    virtual void resultFunction(const platform::sql::StatementResult& result) { token.resolve(rowsOf<T>(result)); }
    virtual void errorFunction(const platform::async::Fault& error) { token.fail(error); }

protected:
    Token token;
};

} // namespace tivora::data
