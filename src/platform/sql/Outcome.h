/*
 * Holds a call's result in a variant whose index separates success (0) from failure (1); both
 * constructors are implicit, so a function can return a plain value or a Fault, and reading the
 * side not held throws std::bad_variant_access.
 */
#pragma once

#include <utility>
#include <variant>

#include "platform/async/Fault.h"

namespace tivora::platform::sql {

// Either a value or the fault that took its place.
template <typename T> class Outcome
{
public:
    Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Outcome(async::Fault fault) : state_(std::in_place_index<1>, std::move(fault)) {}

    bool ok() const { return state_.index() == 0; }
    const T& value() const { return std::get<0>(state_); }
    T& value() { return std::get<0>(state_); }
    const async::Fault& fault() const { return std::get<1>(state_); }

private:
    std::variant<T, async::Fault> state_;
};

} // namespace tivora::platform::sql
