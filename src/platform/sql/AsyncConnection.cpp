#include "platform/sql/AsyncConnection.h"

#include <pthread.h>
#include <utility>

namespace tivora::platform::sql {

AsyncConnection::AsyncConnection(loop::RunLoop& loop)
    : loop_(loop), alive_(std::make_shared<bool>(true)), worker_([this] { serve(); })
{}

AsyncConnection::~AsyncConnection()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    *alive_ = false;
}

void AsyncConnection::submit(Job job)
{
    // The work is counted from now, so a test loop that waits for outside work also
    // waits for a job that has not reached the worker yet.
    auto work = std::make_shared<loop::PendingWork>(loop_);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Entry{std::move(job), std::move(work)});
    }
    wake_.notify_one();
}

bool AsyncConnection::waitForJob(Entry& entry)
{
    std::unique_lock lock(mutex_);
    auto ready = [this] { return stopping_ || !jobs_.empty(); };
    if (!ready() && connection_.hasLogToCheckpoint() && !wake_.wait_for(lock, QUIET_PERIOD, ready)) {
        // Quiet for a while: a job that comes meanwhile waits for the checkpoint only.
        lock.unlock();
        connection_.checkpoint();
        lock.lock();
    }
    wake_.wait(lock, ready);
    if (jobs_.empty())
        return false;
    entry = std::move(jobs_.front());
    jobs_.pop_front();
    return true;
}

void AsyncConnection::serve()
{
    // Named, so a profile or a CPU count tells the database's work apart.
    pthread_setname_np(pthread_self(), "tivora-sql");
    for (Entry entry; waitForJob(entry);) {
        loop::RunLoop::Task answer = entry.job(connection_);
        // The pending work travels with the answer and ends once it has run (or has
        // been dropped), never before it is on the loop's queue.
        loop_.post([alive = alive_, answer = std::move(answer), work = std::move(entry.work)]() mutable {
            if (*alive && answer)
                answer();
            work.reset();
        });
    }
    connection_.close();
}

void AsyncConnection::open(std::filesystem::path file, OpenOptions options,
                           std::function<void(std::optional<async::Fault>)> done)
{
    submit([file = std::move(file), options, done = std::move(done)](Connection& connection) mutable {
        auto fault = connection.open(file, options);
        return [done = std::move(done), fault = std::move(fault)] {
            if (done)
                done(fault);
        };
    });
}

void AsyncConnection::execute(std::string sql, Parameters parameters,
                              std::function<void(Outcome<StatementResult>)> done)
{
    submit([sql = std::move(sql), parameters = std::move(parameters),
            done = std::move(done)](Connection& connection) mutable {
        auto outcome = connection.execute(sql, parameters);
        return [done = std::move(done), outcome = std::move(outcome)] {
            if (done)
                done(outcome);
        };
    });
}

void AsyncConnection::close(std::function<void()> done)
{
    submit([done = std::move(done)](Connection& connection) mutable {
        connection.close();
        return [done = std::move(done)] {
            if (done)
                done();
        };
    });
}

} // namespace tivora::platform::sql
