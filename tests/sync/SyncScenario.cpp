/*
 * Builds devices that share one virtual clock and one loopback service, and condenses the requests
 * that service recorded into short lists for tests to compare.
 */
#include "sync/SyncScenario.h"

namespace tivora::sync::testing {

// Members initialise in declaration order, so `account` must stay declared after `service`, which
// it calls here.
SyncScenario::SyncScenario() : account(service.addAccount(EMAIL, PASSWORD, "Ada")) {}

std::unique_ptr<SyncDevice> SyncScenario::newDevice()
{
    auto device = std::make_unique<SyncDevice>(loop, service.baseAddress(), service.pingHost());
    device->start();
    return device;
}

std::unique_ptr<SyncDevice> SyncScenario::linkedDevice()
{
    auto device = newDevice();
    device->switchSync(true);
    device->signIn(EMAIL, PASSWORD);
    return device;
}

void SyncScenario::afterDebounce()
{
    // Advancing comes first so that the debounce is due when the loop then runs until idle.
    loop.advance(SyncManager::DEBOUNCE_MS);
    loop.runUntilIdle();
}

std::vector<std::string> SyncScenario::operations() const
{
    std::vector<std::string> out;
    for (const auto& request : service.requests())
        if (request.operation != "ping")
            out.push_back(request.operation);
    return out;
}

std::vector<std::string> SyncScenario::fetches() const
{
    // A fetch naming three task ids gives "TASK:3"; one without ids counts as 0.
    std::vector<std::string> out;
    for (const auto& request : service.requests())
        if (request.operation == "fetch")
            out.push_back(request.body.value("entityType", "") + ":" +
                          std::to_string(request.body.value("ids", nlohmann::json::array()).size()));
    return out;
}

std::vector<std::size_t> SyncScenario::pushSizes(const char* operation) const
{
    // One push carrying four log records gives {4}, and a push without a log still adds a 0.
    std::vector<std::size_t> out;
    for (const auto& request : service.requests())
        if (request.operation == operation)
            out.push_back(request.body.value("log", nlohmann::json::array()).size());
    return out;
}

} // namespace tivora::sync::testing
