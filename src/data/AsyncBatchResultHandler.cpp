/*
 * Turns a batch's outcomes into entries for its token. Both callbacks go through the virtual
 * functions, so a subclass can change how either answer is given.
 */
#include "data/AsyncBatchResultHandler.h"

namespace tivora::data {

AsyncBatchResultHandler::AsyncBatchResultHandler(Token token)
    : BatchResponder([this](const BatchOutcomeList& outcomes) { resultFunction(outcomes); },
                     [this](const platform::async::Fault& error) { errorFunction(error); }),
      token(std::move(token))
{}

void AsyncBatchResultHandler::resultFunction(const BatchOutcomeList& outcomes)
{
    // When no statement carries an id, the token still resolves, with an empty list.
    BatchResult entries;
    for (const auto& outcome : outcomes)
        if (!outcome.id.empty())
            entries.push_back(BatchEntry{outcome.id, outcome.result.data});
    token.resolve(std::move(entries));
}

void AsyncBatchResultHandler::errorFunction(const platform::async::Fault& error)
{
    token.fail(error);
}

} // namespace tivora::data
