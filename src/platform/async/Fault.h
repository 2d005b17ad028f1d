#pragma once

#include <string>

namespace tivora::platform::async {

// What a failed asynchronous operation answers with.
struct Fault
{
    std::string code;    // machine-readable name ("INVALID_LOGIN", a database error code ...)
    std::string message; // readable text
    std::string details; // more context, such as the statement that failed

    bool operator==(const Fault&) const = default;
};

} // namespace tivora::platform::async
