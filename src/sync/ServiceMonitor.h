#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"

namespace tivora::sync {

// What the sync engine needs of the check that the sync service answers. Announces
// STATUS after its first check and after every change of availability; until its
// first check has answered the service counts as unavailable.
class ServiceMonitor : public platform::events::EventDispatcher
{
public:
    static constexpr const char* STATUS = "status";

    // Checks at once, then keeps polling.
    virtual void start() = 0;
    virtual bool available() const = 0;
    virtual void setPollInterval(std::int64_t ms) = 0;
};

// Makes the monitor with its first poll interval.
using ServiceMonitorFactory = std::function<std::unique_ptr<ServiceMonitor>(std::int64_t pollIntervalMs)>;

// The app's monitor: polls "/ping" on `host` (a build setting; https, plain http only
// for a loopback host) through platform::net::Reachability.
ServiceMonitorFactory reachabilityMonitor(platform::loop::RunLoop& loop, std::string host);

} // namespace tivora::sync
