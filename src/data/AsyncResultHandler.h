#pragma once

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

    virtual void resultFunction(const platform::sql::StatementResult& result)
    {
        token.resolve(fillRows<T>(result.data));
    }
    virtual void errorFunction(const platform::async::Fault& error) { token.fail(error); }

protected:
    Token token;
};

} // namespace tivora::data
