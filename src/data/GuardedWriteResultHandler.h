#pragma once

#include "data/AsyncResultHandler.h"

namespace tivora::data {

// A guarded write done in one statement, its check inside the write
// (INSERT ... SELECT ... WHERE NOT EXISTS (...)), so no request can slip between check
// and write. Answers as the two-step guarded write does: absent rows when the
// statement wrote, an empty list when its guard held it back.
template <typename T = platform::sql::Row> class GuardedWriteResultHandler : public AsyncResultHandler<T>
{
public:
    using AsyncResultHandler<T>::AsyncResultHandler;

    void resultFunction(const platform::sql::StatementResult& result) override
    {
        if (result.rowsAffected > 0)
            this->token.resolve(rowsOf<T>(result));
        else
            this->token.resolve(RowList<T>{});
    }
};

} // namespace tivora::data
