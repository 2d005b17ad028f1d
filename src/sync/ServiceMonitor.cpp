/*
 * Turns the status events of a reachability poller into the STATUS announcements that the sync
 * engine listens to. The announcement carries no data, so a listener asks available() for the
 * outcome. The factory binds the run loop and the host once and leaves the first poll interval to
 * its caller.
 */
#include "sync/ServiceMonitor.h"

#include "platform/net/Reachability.h"

namespace tivora::sync {

namespace {

class ReachabilityMonitor final : public ServiceMonitor
{
public:
    ReachabilityMonitor(platform::loop::RunLoop& loop, const std::string& host, std::int64_t pollIntervalMs)
        : reachability_(loop, host, optionsWith(pollIntervalMs))
    {
        status_ = reachability_.listen(platform::net::Reachability::statusEvent, [this](platform::events::Event&) {
            platform::events::Event status(STATUS);
            dispatchEvent(status);
        });
    }

    void start() override { reachability_.start(); }
    bool available() const override { return reachability_.available(); }
    void setPollInterval(std::int64_t ms) override { reachability_.setPollInterval(ms); }

private:
    static platform::net::ReachabilityOptions optionsWith(std::int64_t pollIntervalMs)
    {
        platform::net::ReachabilityOptions options;
        options.pollIntervalMs = pollIntervalMs;
        return options;
    }

    platform::net::Reachability reachability_;
    // Declared after reachability_, so it is destroyed first, while the object it listens to still
    // exists.
    platform::events::Subscription status_;
};

} // namespace

ServiceMonitorFactory reachabilityMonitor(platform::loop::RunLoop& loop, std::string host)
{
    // The loop is held by reference and must exist whenever the factory is called.
    return [&loop, host = std::move(host)](std::int64_t pollIntervalMs) -> std::unique_ptr<ServiceMonitor> {
        return std::make_unique<ReachabilityMonitor>(loop, host, pollIntervalMs);
    };
}

} // namespace tivora::sync
