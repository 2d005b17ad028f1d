#pragma once

#include <memory>
#include <optional>

#include "platform/async/AsyncToken.h"

namespace tivora::test {

// What a token answered, as its responder heard it: at most one of the two, and how
// often it was answered.
template <typename T> struct Answer
{
    std::optional<T> result;
    std::optional<platform::async::Fault> fault;
    int count = 0;

    bool answered() const { return count > 0; }
};

// Registers a responder on `token` that records its answer.
template <typename T> std::shared_ptr<Answer<T>> listen(const platform::async::AsyncToken<T>& token)
{
    auto answer = std::make_shared<Answer<T>>();
    token.addResponder(
        [answer](const T& value) {
            answer->result = value;
            ++answer->count;
        },
        [answer](const platform::async::Fault& fault) {
            answer->fault = fault;
            ++answer->count;
        });
    return answer;
}

} // namespace tivora::test
