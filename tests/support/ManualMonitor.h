/*
 * Lets a test play the reachability check: `report` stores the answer first and dispatches STATUS
 * after it, so a listener that asks `available` during the event already gets the new answer.
 */
#pragma once

#include <cstdint>

#include "platform/events/Event.h"
#include "sync/ServiceMonitor.h"

namespace tivora::test {

// A reachability check whose answers the test gives.
class ManualMonitor final : public sync::ServiceMonitor
{
public:
    void start() override { started = true; }
    bool available() const override { return available_; }
    void setPollInterval(std::int64_t) override {}
    void report(bool available)
    {
        available_ = available;
        platform::events::Event status(STATUS);
        dispatchEvent(status);
    }

    bool started = false;

private:
    bool available_ = false;
};

} // namespace tivora::test
