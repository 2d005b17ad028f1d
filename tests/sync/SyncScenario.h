#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/ManualRunLoop.h"
#include "support/LoopbackSyncService.h"
#include "sync/SyncDevice.h"

namespace tivora::sync::testing {

// Devices syncing through the loopback service over real HTTP, on one virtual clock.
// The service holds one account from the start.
class SyncScenario : public ::testing::Test
{
protected:
    static constexpr const char* EMAIL = "ada@example.com";
    static constexpr const char* PASSWORD = "correct horse";

    SyncScenario();

    // A started device of a user without an account.
    std::unique_ptr<SyncDevice> newDevice();
    // A started device with sync switched on, signed in to the account, after the
    // first sync that follows.
    std::unique_ptr<SyncDevice> linkedDevice();
    // Lets the debounce of the last change run out, and the sync it starts.
    void afterDebounce();

    // What the service received, without the reachability checks: "push", "pull" ...
    std::vector<std::string> operations() const;
    // "PROJECT:10" for each fetch, in order.
    std::vector<std::string> fetches() const;
    // The number of log records of each push (or share push).
    std::vector<std::size_t> pushSizes(const char* operation = "push") const;

    platform::loop::ManualRunLoop loop;
    test::LoopbackSyncService service;
    std::string account;
};

} // namespace tivora::sync::testing
