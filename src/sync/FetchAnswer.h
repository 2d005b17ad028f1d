#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/async/Fault.h"

namespace tivora::sync {

// What a fetch answer, or a share pull answer, gives to be stored: its records under
// `recordsKey` ("records", or "tasks" for a share pull) that pass the record checks,
// and its "deleted" ids. A missing list is an empty one.
template <typename T> struct FetchAnswer
{
    std::vector<std::shared_ptr<T>> records;
    std::vector<std::string> deleted;
    // Set when a list is not a list, or "deleted" holds an entry that is no identifier:
    // the answer is then not taken at all, since taking what could be read would count
    // the rest as fetched for good.
    std::optional<platform::async::Fault> fault;
    // Set when the answer carried records or deletions of ids the request did not name;
    // those were left out, and the rest is taken.
    std::optional<platform::async::Fault> dropped;

    // `asked` holds the ids a fetch named; a share pull names none and is given null.
    static FetchAnswer read(const nlohmann::json& answer, const char* operation, const char* recordsKey,
                            const std::vector<std::string>* asked);
};

} // namespace tivora::sync
