#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/async/AsyncToken.h"
#include "platform/loop/ManualRunLoop.h"

namespace tivora::test {

// The answer of one remote call, waited for on a test run loop.
struct RemoteOutcome
{
    std::optional<nlohmann::json> result;
    std::optional<platform::async::Fault> fault;
};

// Runs the loop until the call's worker is done and the token has answered.
inline RemoteOutcome awaitAnswer(platform::loop::ManualRunLoop& loop,
                                 const platform::async::AsyncToken<nlohmann::json>& token)
{
    RemoteOutcome outcome;
    token.addResponder([&](const nlohmann::json& answer) { outcome.result = answer; },
                       [&](const platform::async::Fault& fault) { outcome.fault = fault; });
    loop.runUntilIdle();
    return outcome;
}

} // namespace tivora::test
