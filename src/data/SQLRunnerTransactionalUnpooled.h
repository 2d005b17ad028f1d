#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/BatchOutcome.h"
#include "data/PendingBatchUnpooled.h"
#include "data/PendingStatementUnpooled.h"
#include "data/Responder.h"
#include "platform/loop/RunLoop.h"
#include "platform/sql/AsyncConnection.h"

namespace tivora::data {

// Owns the one connection to the database file and runs its requests strictly one at
// a time, first in first out. A request's callback runs on the app thread before the
// next request is taken, so work queued from a callback runs after everything that
// was already waiting. Every request is answered in a later turn, also when the file
// cannot be opened: then every request gets the open error.
class SQLRunnerTransactionalUnpooled
{
public:
    // Opening starts at once, in create mode, with a page size of 1024 bytes, no
    // automatic compaction and write-ahead logging with every commit synced (a file of
    // an older version, kept with a rollback journal, is switched on its first open);
    // requests queue until it completes.
    SQLRunnerTransactionalUnpooled(platform::loop::RunLoop& loop, std::filesystem::path file);
    SQLRunnerTransactionalUnpooled(const SQLRunnerTransactionalUnpooled&) = delete;
    SQLRunnerTransactionalUnpooled& operator=(const SQLRunnerTransactionalUnpooled&) = delete;

    void execute(std::string sql, platform::sql::Parameters parameters, std::shared_ptr<Responder> responder);
    void executeTransaction(std::vector<BatchItem> items, std::shared_ptr<BatchResponder> responder,
                            BatchLock lock = BatchLock::Write);
    // Closes the connection once every waiting request has run, then calls `closeHandler`
    // once. Requests made after that are answered with an error.
    void close(std::function<void()> closeHandler);

    platform::loop::RunLoop& runLoop() const { return connection_.runLoop(); }

private:
    using Request = std::variant<PendingStatementUnpooled, PendingBatchUnpooled>;

    void checkPending();
    void returnConnection();
    void runStatement(PendingStatementUnpooled statement);
    void completeStatement(const PendingStatementUnpooled& statement,
                           const platform::sql::Outcome<platform::sql::StatementResult>& outcome);
    void batchResult(const std::shared_ptr<BatchResponder>& responder, const BatchOutcomeList& results);
    void batchError(const std::shared_ptr<BatchResponder>& responder, const platform::async::Fault& error);
    void closeConnection();

    bool inUse_ = true;
    std::deque<Request> pending_;
    std::function<void()> closeHandler_;
    // Last: its destructor drops every answer not yet run, so none outlives the runner.
    platform::sql::AsyncConnection connection_;
};

} // namespace tivora::data
