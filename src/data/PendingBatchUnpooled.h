#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BatchOutcome.h"
#include "data/Responder.h"
#include "platform/sql/AsyncConnection.h"

namespace tivora::data {

// How a batch of two or more statements holds the file: a batch that writes takes the
// write lock from its start (BEGIN IMMEDIATE); one that only reads shares a snapshot of
// the file (BEGIN), which keeps no writer waiting.
enum class BatchLock { Write, Read };

// One queued batch. Two or more statements run in one transaction that any error rolls
// back; a single statement runs bare; an empty batch touches nothing. The whole batch
// runs as one job on the connection's worker, so nothing interleaves.
class PendingBatchUnpooled
{
public:
    using ResultHandler = std::function<void(const BatchOutcomeList&)>;
    using ErrorHandler = std::function<void(const platform::async::Fault&)>;

    PendingBatchUnpooled(std::vector<std::string> statements, std::vector<platform::sql::Parameters> parameters,
                         ResultHandler resultHandler, ErrorHandler errorHandler,
                         std::shared_ptr<BatchResponder> responder, std::vector<std::string> ids,
                         BatchLock lock = BatchLock::Write);

    // Starts the batch; its outcome reaches one of the two handlers on the loop's thread.
    void executeWithConnection(platform::sql::AsyncConnection& connection);
    const std::shared_ptr<BatchResponder>& responder() const { return responder_; }

    // The batch itself, run on the connection's thread.
    static platform::sql::Outcome<BatchOutcomeList> run(platform::sql::Connection& connection,
                                                        const std::vector<std::string>& statements,
                                                        const std::vector<platform::sql::Parameters>& parameters,
                                                        const std::vector<std::string>& ids,
                                                        BatchLock lock = BatchLock::Write);

private:
    std::vector<std::string> batch_;
    std::vector<platform::sql::Parameters> parameters_;
    std::vector<std::string> ids_;
    ResultHandler resultHandler_;
    ErrorHandler errorHandler_;
    std::shared_ptr<BatchResponder> responder_;
    BatchLock lock_;
};

} // namespace tivora::data
