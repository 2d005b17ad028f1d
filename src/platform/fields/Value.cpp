/*
 * Turns typed members into `Value` and back, accepting whatever kind a value happens to hold.
 * Writing is direct: none stays none, a flag becomes 0 or 1 and a date its milliseconds. Reading
 * goes by the held kind; integers, booleans and dates share `integerOf`, so they agree on which
 * texts are numbers, and each then decides what a missing number means: 0, false or no date.
 */
#include "platform/fields/Value.h"

#include <charconv>
#include <string_view>

#include <fmt/format.h>

namespace tivora::platform::fields {

namespace {
// Joins several lambdas into one visitor, where the held kind picks the overload. std::visit needs
// the same return type from each, hence the types spelled out in `integerOf`.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Texts of numbers as SQLite reads them: blanks around are ignored, a leading "+"
// is allowed. Parsed without the C locale's help, which the UI toolkit sets to the
// user's (a decimal comma would otherwise stop "1.5" at the "1").
std::string_view numberText(std::string_view text)
{
    constexpr std::string_view blanks = " \t\n\r\f\v";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars takes no leading plus, so "+5" becomes "5". "+-5" keeps its plus and is rejected
    // rather than read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

std::optional<std::int64_t> parseInteger(std::string_view text)
{
    text = numberText(text);
    std::int64_t out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12abc" gives none, and so does a number outside 64 bits.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return out;
}

std::optional<double> parseReal(std::string_view text)
{
    text = numberText(text);
    double out = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return out;
}

// The whole part of a real, when an integer can hold it; a cast of any other real
// is undefined.
std::optional<std::int64_t> wholePart(double d)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    // 2^63 is one past the largest integer, so the upper bound is exclusive and the lower
    // inclusive. The test is negated so that NaN, which fails both comparisons, gives none.
    if (!(d >= -limit && d < limit))
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// The integer a value means; none for none and for texts that are no number.
std::optional<std::int64_t> integerOf(const Value& v)
{
    return std::visit(Overloaded{[](std::monostate) -> std::optional<std::int64_t> { return std::nullopt; },
                                 [](std::int64_t n) -> std::optional<std::int64_t> { return n; },
                                 [](double d) { return wholePart(d); },
                                 [](const std::string& s) -> std::optional<std::int64_t> {
                                     if (auto n = parseInteger(s))
                                         return n;
                                     // Reached by texts such as "1.9", which gives 1, "1e3", which
                                     // gives 1000, and integers too large for 64 bits, which
                                     // `wholePart` then refuses.
                                     if (auto d = parseReal(s))
                                         return wholePart(*d);
                                     return std::nullopt;
                                 }},
                      v);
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
    // Checked first because `toText` turns none into an empty text, which would lose the
    // difference.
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
    return integerOf(v).value_or(0);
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
    // "true" is matched exactly; other texts count by their whole part, so "2" is true while
    // "TRUE" and "0.5" are false.
    if (const auto* s = std::get_if<std::string>(&v))
        return *s == "true" || toInteger(v) != 0;
    return toInteger(v) != 0;
}

date::OptionalDate toDate(const Value& v)
{
    // 0 is a date, the epoch itself, so only a missing number gives none.
    if (auto ms = integerOf(v))
        return date::fromMs(*ms);
    return std::nullopt;
}

} // namespace tivora::platform::fields
