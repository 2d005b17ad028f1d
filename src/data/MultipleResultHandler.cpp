/*
 * Runs queued statements strictly one after another and gathers their rows by key. Each step's
 * answer comes back through its responder, which stores the rows and starts the next step; the
 * token resolves when the queue is empty, or fails at the first fault. The handler must be owned
 * by a shared_ptr before start is called.
 */
#include "data/MultipleResultHandler.h"

namespace tivora::data {

namespace {
// Carries one step's outcome back to its sequence under the step's key.
class StepResponder : public Responder
{
public:
    StepResponder(std::shared_ptr<MultipleResultHandler> parent, std::string key)
        : Responder([this](const platform::sql::StatementResult& result) { parent_->sequentialResult(key_, result); },
                    [this](const platform::async::Fault& error) { parent_->errorFunction(error); }),
          parent_(std::move(parent)), key_(std::move(key))
    {}

private:
    // Shared ownership keeps the sequence alive while its step waits for an answer.
    std::shared_ptr<MultipleResultHandler> parent_;
    std::string key_;
};
} // namespace

MultipleResultHandler::MultipleResultHandler(Token token, SQLService& service, bool emptyResultAsArray)
    : token(std::move(token)), service_(service), emptyResultAsArray_(emptyResultAsArray)
{}

void MultipleResultHandler::addStatement(std::string key, std::string sql, platform::sql::Parameters params)
{
    statements_.push_back(Step{std::move(sql), std::move(params), std::move(key)});
}

void MultipleResultHandler::start()
{
    if (statements_.empty()) {
        // An empty queue means the end only if a step has run; otherwise there was nothing to do
        // from the outset.
        if (ranAny_) {
            finish();
            return;
        }
        // Nothing to run: an empty batch touches no table and comes back in queue order.
        auto self = shared_from_this();
        service_.executeTransaction(
            {}, std::make_shared<BatchResponder>([self](const BatchOutcomeList&) { self->finish(); }));
        return;
    }
    ranAny_ = true;
    Step step = std::move(statements_.front());
    statements_.pop_front();
    service_.executeWithResponder(std::move(step.text), std::move(step.params),
                                  std::make_shared<StepResponder>(shared_from_this(), std::move(step.key)));
}

void MultipleResultHandler::sequentialResult(const std::string& key, const platform::sql::StatementResult& result)
{
    // Steps may share a key: when rows are collected, answers of 2 and 3 rows leave 5 under it.
    // Otherwise the entry stays absent and the rows are dropped.
    auto [entry, created] = data_.entries.try_emplace(key);
    if (created && emptyResultAsArray_)
        entry->second.emplace();
    if (result.data && entry->second)
        entry->second->insert(entry->second->end(), result.data->begin(), result.data->end());
    start();
}

void MultipleResultHandler::errorFunction(const platform::async::Fault& error)
{
    // The remaining steps are discarded, and rows gathered so far do not reach the token.
    statements_.clear();
    token.fail(error);
}

void MultipleResultHandler::finish()
{
    // The sequence has ended: its rows go to the token without a copy.
    token.resolve(std::move(data_));
}

} // namespace tivora::data
