/*
 * Runs a list of SQL statements as one job on a connection's worker and yields either the results
 * of all of them or a single fault. The static `run` does the database work from its arguments
 * alone, so the job needs nothing from the object that queued it. The job returns a closure that
 * passes the outcome to one handler.
 */
#include "data/PendingBatchUnpooled.h"

namespace tivora::data {

namespace {
using platform::async::Fault;
using platform::sql::Connection;
using platform::sql::Outcome;

// Undoes an open transaction after `fault`; the fault that stopped the batch is the
// one reported, whatever the rollback says.
Outcome<BatchOutcomeList> rolledBack(Connection& connection, Fault fault)
{
    // SQLite ends the transaction itself on some errors, and a bare statement or a failed BEGIN
    // opens none; ROLLBACK would then fail.
    if (connection.inTransaction())
        connection.execute("ROLLBACK");
    return fault;
}
} // namespace

PendingBatchUnpooled::PendingBatchUnpooled(std::vector<std::string> statements,
                                           std::vector<platform::sql::Parameters> parameters,
                                           ResultHandler resultHandler, ErrorHandler errorHandler,
                                           std::shared_ptr<BatchResponder> responder, std::vector<std::string> ids,
                                           BatchLock lock)
    : batch_(std::move(statements)), parameters_(std::move(parameters)), ids_(std::move(ids)),
      resultHandler_(std::move(resultHandler)), errorHandler_(std::move(errorHandler)),
      responder_(std::move(responder)), lock_(lock)
{
    // `run` indexes all three lists by statement. With three statements and one parameter set, the
    // second and third get empty sets; surplus entries are cut.
    parameters_.resize(batch_.size());
    ids_.resize(batch_.size());
}

Outcome<BatchOutcomeList> PendingBatchUnpooled::run(Connection& connection, const std::vector<std::string>& statements,
                                                    const std::vector<platform::sql::Parameters>& parameters,
                                                    const std::vector<std::string>& ids, BatchLock lock)
{
    BatchOutcomeList results;
    if (statements.empty())
        return results;
    // SQLite makes a single statement atomic by itself.
    bool transaction = statements.size() > 1;
    if (transaction) {
        auto begun = connection.execute(lock == BatchLock::Write ? "BEGIN IMMEDIATE" : "BEGIN");
        if (!begun.ok())
            return rolledBack(connection, begun.fault());
    }
    results.reserve(statements.size());
    for (std::size_t i = 0; i < statements.size(); ++i) {
        auto outcome = connection.execute(statements[i], parameters[i]);
        if (!outcome.ok())
            return rolledBack(connection, outcome.fault());
        results.push_back(BatchOutcome{std::move(outcome.value()), ids[i]});
    }
    if (transaction) {
        auto committed = connection.execute("COMMIT");
        // A COMMIT that fails, for example on a busy file, can leave the transaction open.
        if (!committed.ok())
            return rolledBack(connection, committed.fault());
    }
    return results;
}

void PendingBatchUnpooled::executeWithConnection(platform::sql::AsyncConnection& connection)
{
    // The lists are moved out, so an object can start its batch only once; the handlers are copied
    // into the job.
    connection.submit([batch = std::move(batch_), parameters = std::move(parameters_), ids = std::move(ids_),
                       onResult = resultHandler_, onError = errorHandler_, lock = lock_](Connection& c) {
        auto outcome = run(c, batch, parameters, ids, lock);
        // Both handlers must be set, as calling an empty std::function throws.
        return [outcome = std::move(outcome), onResult, onError] {
            if (outcome.ok())
                onResult(outcome.value());
            else
                onError(outcome.fault());
        };
    });
}

} // namespace tivora::data
