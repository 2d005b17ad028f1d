#pragma once

#include <string>
#include <vector>

#include "data/Responder.h"
#include "data/RowMapping.h"
#include "platform/async/AsyncToken.h"

namespace tivora::data {

// One identified statement of a batch answer.
struct BatchEntry
{
    std::string id;
    // The statement's rows; absent when it produced none.
    std::optional<std::vector<platform::sql::Row>> data;

    // The rows filled as a value class.
    template <typename T> Rows<T> rowsAs() const { return fillRows<T>(data); }
};

// An entry per statement that carries an id, in statement order; the same id may
// appear several times.
using BatchResult = std::vector<BatchEntry>;

// Answers a token with the identified results of a batch, or its error.
class AsyncBatchResultHandler : public BatchResponder
{
public:
    using Token = platform::async::AsyncToken<BatchResult>;

    explicit AsyncBatchResultHandler(Token token);

    virtual void resultFunction(const BatchOutcomeList& outcomes);
    virtual void errorFunction(const platform::async::Fault& error);

protected:
    Token token;
};

} // namespace tivora::data
