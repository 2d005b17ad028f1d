/*
 * Queues single statements and batches for one asynchronous connection and lets one request use it
 * at a time. The public methods record their work and call checkPending, which takes the front
 * request only while inUse_ is false. A request ends in completeStatement, batchResult or
 * batchError; these call the responder and then returnConnection, which clears inUse_ and looks
 * for the next request. A new way of finishing a request has to end in returnConnection too, or
 * the queue stands still.
 */
#include "data/SQLRunnerTransactionalUnpooled.h"

#include <utility>

namespace tivora::data {

namespace {
using platform::async::Fault;

// A callback that fails must not stop the queue: the runner is released all the same.
template <typename F, typename... Args> void callGuarded(const F& function, const Args&... args)
{
    if (!function)
        return;
    try {
        function(args...);
    } catch (...) {
    }
}
} // namespace

// Requests made while the file is opening only join pending_, because inUse_ starts as true. The
// open callback frees the connection whether or not there was a fault, so the queue moves in both
// cases.
SQLRunnerTransactionalUnpooled::SQLRunnerTransactionalUnpooled(platform::loop::RunLoop& loop,
                                                               std::filesystem::path file)
    : connection_(loop)
{
    // An open that fails needs no path of its own: the connection keeps the error and
    // answers every statement with it.
    connection_.open(
        std::move(file),
        platform::sql::OpenOptions{.mode = platform::sql::OpenMode::Create, .pageSize = 1024, .writeAheadLog = true},
        [this](const std::optional<Fault>&) { returnConnection(); });
}

void SQLRunnerTransactionalUnpooled::execute(std::string sql, platform::sql::Parameters parameters,
                                             std::shared_ptr<Responder> responder)
{
    pending_.emplace_back(PendingStatementUnpooled{std::move(sql), std::move(parameters), std::move(responder)});
    checkPending();
}

void SQLRunnerTransactionalUnpooled::executeTransaction(std::vector<BatchItem> items,
                                                        std::shared_ptr<BatchResponder> responder, BatchLock lock)
{
    // The items are split into parallel lists: position i in all three comes from items[i], so
    // anything that drops or reorders entries must do it in all of them.
    std::vector<std::string> statements;
    std::vector<platform::sql::Parameters> parameters;
    std::vector<std::string> ids;
    statements.reserve(items.size());
    parameters.reserve(items.size());
    ids.reserve(items.size());
    for (auto& item : items) {
        statements.push_back(std::move(item.sql));
        parameters.push_back(std::move(item.parameters));
        ids.push_back(std::move(item.id));
    }
    // Both callbacks hold a share of the responder, so it lives until the batch is answered. They
    // go through this class and not straight to the responder, so the connection is returned even
    // when there is no responder.
    auto onResult = [this, responder](const BatchOutcomeList& results) { batchResult(responder, results); };
    auto onError = [this, responder](const Fault& error) { batchError(responder, error); };
    pending_.emplace_back(std::in_place_type<PendingBatchUnpooled>, std::move(statements), std::move(parameters),
                          std::move(onResult), std::move(onError), responder, std::move(ids), lock);
    checkPending();
}

void SQLRunnerTransactionalUnpooled::close(std::function<void()> closeHandler)
{
    // The stored handler is itself the request to close: checkPending closes when a handler is set
    // and pending_ is empty, so an empty function asks for nothing.
    closeHandler_ = std::move(closeHandler);
    checkPending();
}

void SQLRunnerTransactionalUnpooled::checkPending()
{
    // Stops nested calls as well: a responder callback that calls execute lands here while inUse_
    // is still true, and its request just waits in pending_.
    if (inUse_)
        return;
    if (pending_.empty()) {
        if (closeHandler_)
            closeConnection();
        return;
    }
    inUse_ = true;
    // The request leaves the deque before it runs, so pending_ can grow in the meantime without
    // touching it.
    Request request = std::move(pending_.front());
    pending_.pop_front();
    if (auto* statement = std::get_if<PendingStatementUnpooled>(&request))
        runStatement(std::move(*statement));
    else
        std::get<PendingBatchUnpooled>(request).executeWithConnection(connection_);
}

void SQLRunnerTransactionalUnpooled::returnConnection()
{
    inUse_ = false;
    checkPending();
}

void SQLRunnerTransactionalUnpooled::runStatement(PendingStatementUnpooled statement)
{
    auto sink = statement.responder ? statement.responder->makeRowSink() : nullptr;
    // The statement and the sink travel with the job and then with the function it returns, so
    // both stay alive until the answer is delivered. While the statement runs, the sink is only
    // lent to execute; on success the result takes it over.
    connection_.submit([this, statement = std::move(statement),
                        sink = std::move(sink)](platform::sql::Connection& connection) mutable {
        auto outcome = connection.execute(statement.sql, statement.parameters, sink.get());
        if (outcome.ok())
            outcome.value().sink = std::move(sink);
        return [this, statement = std::move(statement), outcome = std::move(outcome)] {
            completeStatement(statement, outcome);
        };
    });
}

void SQLRunnerTransactionalUnpooled::completeStatement(
    const PendingStatementUnpooled& statement, const platform::sql::Outcome<platform::sql::StatementResult>& outcome)
{
    if (statement.responder) {
        if (outcome.ok())
            callGuarded(statement.responder->result(), outcome.value());
        else
            callGuarded(statement.responder->error(), outcome.fault());
    }
    // Comes after the callback on purpose. If B is waiting and A's callback queues C, pending_ is
    // B, C when the next request is taken, so B runs first.
    returnConnection();
}

void SQLRunnerTransactionalUnpooled::batchResult(const std::shared_ptr<BatchResponder>& responder,
                                                 const BatchOutcomeList& results)
{
    if (responder)
        callGuarded(responder->result(), results);
    returnConnection();
}

void SQLRunnerTransactionalUnpooled::batchError(const std::shared_ptr<BatchResponder>& responder, const Fault& error)
{
    if (responder)
        callGuarded(responder->error(), error);
    returnConnection();
}

void SQLRunnerTransactionalUnpooled::closeConnection()
{
    // Keeps requests made during the closing in pending_; the checkPending at the end of the
    // callback takes them up.
    inUse_ = true;
    connection_.close([this] {
        // The member is emptied before the handler runs, as a moved-from function may still hold a
        // value and checkPending would then close a second time. Working on a local copy also lets
        // the handler call close again without its new handler being wiped.
        auto handler = std::move(closeHandler_);
        closeHandler_ = nullptr;
        inUse_ = false;
        handler();
        checkPending();
    });
}

} // namespace tivora::data
