#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/loop/RunLoop.h"
#include "platform/sql/Connection.h"

namespace tivora::platform::sql {

// Owns one Connection on a worker thread of its own. Jobs run there one at a time in
// the order submitted; what a job returns runs afterwards on the run loop's thread,
// in a later turn, so the app thread never waits for the database. Each job counts as
// outside work of the loop until its answer has run. The worker sleeps while there is
// no job; once the queue has been empty for `QUIET_PERIOD`, it checkpoints the
// connection's write-ahead log, so the log stays small without a commit paying for it.
class AsyncConnection
{
public:
    // Runs on the worker with the connection; returns the answer to run on the loop.
    using Job = std::function<loop::RunLoop::Task(Connection&)>;

    explicit AsyncConnection(loop::RunLoop& loop);
    // Lets the jobs already submitted finish, closes the connection and stops the
    // worker; answers that have not run yet are dropped.
    ~AsyncConnection();
    AsyncConnection(const AsyncConnection&) = delete;
    AsyncConnection& operator=(const AsyncConnection&) = delete;

    // Called on the loop's thread.
    void submit(Job job);

    // Conveniences over `submit`.
    void open(std::filesystem::path file, OpenOptions options, std::function<void(std::optional<async::Fault>)> done);
    void execute(std::string sql, Parameters parameters, std::function<void(Outcome<StatementResult>)> done);
    void close(std::function<void()> done);

    loop::RunLoop& runLoop() const { return loop_; }

    static constexpr std::chrono::milliseconds QUIET_PERIOD{1000};

private:
    struct Entry
    {
        Job job;
        std::shared_ptr<loop::PendingWork> work;
    };

    void serve();
    bool waitForJob(Entry& entry);

    loop::RunLoop& loop_;
    // Read and cleared on the loop's thread only: answers posted after destruction
    // find it false and do nothing.
    std::shared_ptr<bool> alive_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Entry> jobs_;
    bool stopping_ = false;
    Connection connection_;
    std::thread worker_;
};

} // namespace tivora::platform::sql
