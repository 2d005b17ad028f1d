#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace tivora::platform::text {

// The deepest nesting of objects and arrays the app reads; the outermost value is
// level 1. The deepest answer of the sync service has 3 levels (an answer, its list of
// records, a record), so 32 leaves room for any reasonable growth, while the nesting
// of a hostile text can never exhaust the stack of the code that walks or copies it.
inline constexpr int maxJsonDepth = 32;

// Text parsed as JSON, or why it was not.
struct ParsedJson
{
    enum class Problem {
        None,
        Malformed, // not one JSON value
        TooDeep,   // nested deeper than allowed
    };

    nlohmann::json value; // discarded unless `problem` is None
    Problem problem = Problem::None;

    bool ok() const { return problem == Problem::None; }
};

// Parses `text` without recursion, refusing any nesting deeper than `depthLimit`
// while it parses: the tree handed out never holds a deeper value.
ParsedJson parseJson(std::string_view text, int depthLimit = maxJsonDepth);

} // namespace tivora::platform::text
