#pragma once

#include "platform/async/Fault.h"
#include "platform/loop/RunLoop.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tivora::platform::async {

// The handle an asynchronous operation returns. Responders may be added at any time;
// each hears the answer once, always in a later turn of the run loop than the one
// that added it or that answered. Used on the app thread only: a worker posts to the
// loop and answers from there.
template <typename T> class AsyncToken
{
public:
    using ResultHandler = std::function<void(const T&)>;
    using FaultHandler = std::function<void(const Fault&)>;

    explicit AsyncToken(loop::RunLoop& loop) : state_(std::make_shared<State>(loop)) {}

    static AsyncToken resolved(loop::RunLoop& loop, T value)
    {
        AsyncToken token(loop);
        token.resolve(std::move(value));
        return token;
    }
    static AsyncToken failed(loop::RunLoop& loop, Fault fault)
    {
        AsyncToken token(loop);
        token.fail(std::move(fault));
        return token;
    }

    const AsyncToken& addResponder(ResultHandler onResult, FaultHandler onFault = {}) const
    {
        state_->responders.push_back({std::move(onResult), std::move(onFault)});
        if (state_->outcome)
            schedule();
        return *this;
    }

    // The first answer counts; later ones are ignored.
    void resolve(T value) const { answer(Outcome{std::in_place_index<0>, std::move(value)}); }
    void fail(Fault fault) const { answer(Outcome{std::in_place_index<1>, std::move(fault)}); }

    bool answered() const { return state_->outcome.has_value(); }
    loop::RunLoop& runLoop() const { return state_->loop; }

private:
    using Outcome = std::variant<T, Fault>;
    struct Responder
    {
        ResultHandler onResult;
        FaultHandler onFault;
    };
    struct State
    {
        explicit State(loop::RunLoop& l) : loop(l) {}
        loop::RunLoop& loop;
        std::vector<Responder> responders;
        std::optional<Outcome> outcome;
        bool deliveryScheduled = false;
    };

    void answer(Outcome outcome) const
    {
        if (state_->outcome)
            return;
        state_->outcome = std::move(outcome);
        if (!state_->responders.empty())
            schedule();
    }

    void schedule() const
    {
        if (state_->deliveryScheduled)
            return;
        state_->deliveryScheduled = true;
        state_->loop.post([state = state_] { deliver(*state); });
    }

    static void deliver(State& state)
    {
        state.deliveryScheduled = false;
        std::vector<Responder> responders = std::move(state.responders);
        state.responders.clear();
        for (auto& responder : responders) {
            if (state.outcome->index() == 0) {
                if (responder.onResult)
                    responder.onResult(std::get<0>(*state.outcome));
            } else if (responder.onFault) {
                responder.onFault(std::get<1>(*state.outcome));
            }
        }
    }

    std::shared_ptr<State> state_;
};

} // namespace tivora::platform::async
