#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/AsyncToken.h"

namespace tivora::data {

// The one answer of an operation run once per item: once every item's token has
// answered, the first fault in item order when any item failed, else the last item's
// result. At least one token is needed.
template <typename R>
platform::async::AsyncToken<R> answerAfterAll(platform::loop::RunLoop& loop,
                                              const std::vector<platform::async::AsyncToken<R>>& tokens)
{
    platform::async::AsyncToken<R> combined(loop);
    struct State
    {
        std::size_t remaining;
        std::vector<std::optional<platform::async::Fault>> faults;
        std::optional<R> last;
    };
    auto state = std::make_shared<State>(
        State{tokens.size(), std::vector<std::optional<platform::async::Fault>>(tokens.size()), std::nullopt});
    auto finishOne = [state, combined] {
        if (--state->remaining != 0)
            return;
        for (const auto& fault : state->faults)
            if (fault) {
                combined.fail(*fault);
                return;
            }
        combined.resolve(std::move(*state->last));
    };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        bool isLast = i + 1 == tokens.size();
        tokens[i].addResponder(
            [state, finishOne, isLast](const R& result) {
                if (isLast)
                    state->last = result;
                finishOne();
            },
            [state, finishOne, i](const platform::async::Fault& fault) {
                state->faults[i] = fault;
                finishOne();
            });
    }
    return combined;
}

} // namespace tivora::data
