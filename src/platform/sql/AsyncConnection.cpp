#include "platform/sql/AsyncConnection.h"

#include <chrono>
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
        wanted_ = true;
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
        wanted_ = true;
    }
    wake_.notify_one();
}

bool AsyncConnection::waitForJob(Entry& entry)
{
    // Requests come in chains, the next queued from the answer of the one before, and a
    // sleeping thread takes tens of microseconds to wake: so the worker first looks
    // for the next job for a moment, then sleeps.
    constexpr auto lookFor = std::chrono::microseconds(200);
    auto until = std::chrono::steady_clock::now() + lookFor;
    while (!wanted_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < until) {
    }
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty())
        return false;
    entry = std::move(jobs_.front());
    jobs_.pop_front();
    wanted_ = !jobs_.empty() || stopping_;
    return true;
}

void AsyncConnection::serve()
{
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
