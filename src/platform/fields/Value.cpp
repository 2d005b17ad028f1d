#include "platform/fields/Value.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace tivora::platform::fields {

namespace {
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

std::optional<std::int64_t> parseInteger(const std::string& text)
{
    std::int64_t out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return out;
}

std::optional<double> parseReal(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t used = 0;
    try {
        double out = std::stod(text, &used);
        if (used != text.size())
            return std::nullopt;
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
} // namespace

Value toValue(const std::optional<std::string>& text)
{
    return text ? Value{*text} : Value{};
}

Value toValue(const std::string& text)
{
    return Value{text};
}

Value toValue(std::int64_t number)
{
    return Value{number};
}

Value toValue(double number)
{
    return Value{number};
}

Value toValue(bool flag)
{
    return Value{std::int64_t{flag ? 1 : 0}};
}

Value toValue(const date::OptionalDate& date)
{
    return date ? Value{date::toMs(*date)} : Value{};
}

Value toValue(const std::optional<double>& number)
{
    return number ? Value{*number} : Value{};
}

std::optional<std::string> toOptionalText(const Value& v)
{
    if (isNull(v))
        return std::nullopt;
    return toText(v);
}

std::string toText(const Value& v)
{
    return std::visit(Overloaded{[](std::monostate) { return std::string{}; },
                                 [](std::int64_t n) { return std::to_string(n); },
                                 [](double d) { return fmt::format("{}", d); }, [](const std::string& s) { return s; }},
                      v);
}

std::int64_t toInteger(const Value& v)
{
    return std::visit(
        Overloaded{[](std::monostate) { return std::int64_t{0}; }, [](std::int64_t n) { return n; },
                   [](double d) { return std::isfinite(d) ? static_cast<std::int64_t>(d) : std::int64_t{0}; },
                   [](const std::string& s) {
                       if (auto n = parseInteger(s))
                           return *n;
                       if (auto d = parseReal(s); d && std::isfinite(*d))
                           return static_cast<std::int64_t>(*d);
                       return std::int64_t{0};
                   }},
        v);
}

double toReal(const Value& v)
{
    return std::visit(Overloaded{[](std::monostate) { return 0.0; },
                                 [](std::int64_t n) { return static_cast<double>(n); }, [](double d) { return d; },
                                 [](const std::string& s) { return parseReal(s).value_or(0.0); }},
                      v);
}

std::optional<double> toOptionalReal(const Value& v)
{
    if (isNull(v))
        return std::nullopt;
    return toReal(v);
}

bool toBoolean(const Value& v)
{
    if (const auto* s = std::get_if<std::string>(&v))
        return *s == "true" || toInteger(v) != 0;
    return toInteger(v) != 0;
}

date::OptionalDate toDate(const Value& v)
{
    if (isNull(v))
        return std::nullopt;
    return date::fromMs(toInteger(v));
}

} // namespace tivora::platform::fields
