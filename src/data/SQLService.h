#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BatchOutcome.h"
#include "data/Responder.h"
#include "data/SQLRunnerTransactionalUnpooled.h"
#include "platform/loop/RunLoop.h"

namespace tivora::data {

// The database service every store is given: one queue of statements and batches on
// the one connection. No outcome is delivered during the call that queued its request.
class SQLService
{
public:
    // Opens `file` at once; outcomes are delivered on `loop`, which must outlive the service.
    SQLService(platform::loop::RunLoop& loop, const std::filesystem::path& file);
    SQLService(const SQLService&) = delete;
    SQLService& operator=(const SQLService&) = delete;

    // One statement whose outcome the caller handles itself, or drops.
    void execute(std::string sql, platform::sql::Parameters parameters, Responder::ResultFunction result = {},
                 Responder::ErrorFunction error = {});
    void executeWithResponder(std::string sql, platform::sql::Parameters parameters,
                              std::shared_ptr<Responder> responder);
    // A batch: two or more statements run in one immediate transaction.
    void executeTransaction(std::vector<BatchItem> items, std::shared_ptr<BatchResponder> responder);
    // A batch of reads that see the file as of one moment: two or more run in one
    // transaction that takes no write lock. Answers as executeTransaction does.
    void executeReads(std::vector<BatchItem> items, std::shared_ptr<BatchResponder> responder);

    // Lets requests made later be answered first. From `holdRequests` to `stopHolding`
    // every request waits, in its order; requests made after that go to the queue ahead
    // of the waiting ones until `sendHeld` queues those, or at the latest the loop's next
    // turn. A request that may write, and any request while a write waits, sends the
    // waiting ones first, so no read is answered as of another moment than it would be
    // in queue order.
    void holdRequests();
    void stopHolding();
    void sendHeld();

    platform::loop::RunLoop& runLoop() const { return sqlRunner_->runLoop(); }

private:
    // Sends the request, or keeps it while holding; wrapped only when it is kept, so
    // the usual path costs no allocation.
    template <typename Request> void send(bool readOnly, Request request);

    struct Held
    {
        bool holding = false;
        bool anyWrite = false;
        std::vector<std::function<void()>> requests;
    };

    std::unique_ptr<SQLRunnerTransactionalUnpooled> sqlRunner_;
    std::shared_ptr<Held> held_ = std::make_shared<Held>();
};

} // namespace tivora::data
