#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"
#include "platform/remote/HttpWorker.h"

namespace tivora::platform::net {

struct ReachabilityOptions
{
    std::int64_t pollIntervalMs = 50000;
    remote::HttpOptions http{std::chrono::milliseconds(15000), std::chrono::milliseconds(10000), 64 * 1024};
};

// Tells whether the sync service answers, by asking for "https://<host>/ping" (plain
// http for a loopback host, as in tests) now and then. A check passes on any 2xx
// answer. Announces `statusEvent` after its first check and after every change of
// availability; until the first check has answered the service counts as
// unavailable. The next check is due one poll interval after the last one answered.
class Reachability : public events::EventDispatcher
{
public:
    static constexpr const char* statusEvent = "status";

    // `host` is "name" or "name:port" (a build setting).
    Reachability(loop::RunLoop& loop, std::string host, ReachabilityOptions options = {});
    ~Reachability() override;
    Reachability(const Reachability&) = delete;
    Reachability& operator=(const Reachability&) = delete;

    // Checks at once, then keeps polling; does nothing while running.
    void start();
    // No further checks; the answer of one under way is ignored.
    void stop();
    bool isRunning() const { return running_; }

    bool available() const { return available_; }
    // Whether a check has answered since the monitor was made.
    bool hasChecked() const { return checked_; }

    std::int64_t pollInterval() const { return pollIntervalMs_; }
    // Takes effect at once: a check that is waiting is re-timed from now.
    void setPollInterval(std::int64_t ms);

    const std::string& pingAddress() const { return pingAddress_; }

private:
    void check();
    void checked(std::uint64_t round, bool ok);
    void armTimer();
    void cancelTimer();

    loop::RunLoop& loop_;
    std::string pingAddress_;
    std::int64_t pollIntervalMs_;
    bool running_ = false;
    bool checking_ = false;
    bool available_ = false;
    bool checked_ = false;
    std::uint64_t round_ = 0;
    std::optional<loop::TimerId> timer_;
    std::shared_ptr<Reachability*> self_;
    remote::HttpWorker worker_;
};

} // namespace tivora::platform::net
