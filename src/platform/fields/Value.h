#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/date/Clock.h"

namespace tivora::platform::fields {

// A loosely typed value as rows, parameters and records carry it: none, an integer,
// a real number or a text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;

inline bool isNull(const Value& v)
{
    return std::holds_alternative<std::monostate>(v);
}

// Conversions between the typed members of value objects and `Value`. Dates are
// milliseconds since the epoch and booleans 0 or 1, as they are stored. A number
// that a text or real does not hold reads as 0.
Value toValue(const std::optional<std::string>& text);
Value toValue(const std::string& text);
Value toValue(std::int64_t number);
Value toValue(double number);
Value toValue(bool flag);
Value toValue(const date::OptionalDate& date);
Value toValue(const std::optional<double>& number);

std::optional<std::string> toOptionalText(const Value& v);
std::string toText(const Value& v);
std::int64_t toInteger(const Value& v);
double toReal(const Value& v);
std::optional<double> toOptionalReal(const Value& v);
bool toBoolean(const Value& v);
// None for none and for a value that is no number (an empty text is no date).
date::OptionalDate toDate(const Value& v);

} // namespace tivora::platform::fields
