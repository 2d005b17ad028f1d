#include "business/WritableCheck.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace tivora::business {

namespace {
using platform::async::Fault;

const char* const READ_ONLY = "READ_ONLY";
const char* const UNSAVED = ", so no change made in the app could be saved";

// The codes SQLite answers when it may not create or write a file.
bool deniedByTheSystem(const std::string& code)
{
    return code == "SQLITE_CANTOPEN" || code == "SQLITE_READONLY" || code == "SQLITE_PERM";
}
} // namespace

std::optional<Fault> checkWritable(platform::sql::Connection& connection, const std::filesystem::path& file)
{
    if (connection.isReadOnly())
        return Fault{READ_ONLY, std::string("the file is read-only") + UNSAVED, file.string()};

    // Rewriting the header's user version with its own value changes page 1, which
    // makes SQLite create the journal beside the file, and touches no table.
    auto begun = connection.execute("BEGIN IMMEDIATE");
    if (!begun.ok())
        return begun.fault();
    auto stamp = connection.execute("PRAGMA user_version");
    std::optional<Fault> fault;
    if (!stamp.ok()) {
        fault = stamp.fault();
    } else {
        std::int64_t value = 0;
        if (stamp.value().data && !stamp.value().data->front().empty())
            value = platform::fields::toInteger(stamp.value().data->front().begin()->second);
        auto written = connection.execute("PRAGMA user_version = " + std::to_string(value));
        if (!written.ok())
            fault = written.fault();
    }
    if (connection.inTransaction())
        connection.execute("ROLLBACK");
    if (!fault)
        return std::nullopt;
    if (deniedByTheSystem(fault->code))
        return Fault{READ_ONLY,
                     "its folder " + file.parent_path().string() + " does not let the app write beside the file" +
                         UNSAVED + " (" + fault->message + ")",
                     file.string()};
    return fault;
}

std::optional<Fault> checkPermissions(const std::filesystem::path& file)
{
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing))
        return std::nullopt; // nothing to keep as it is; the open says what is wrong
    if (::access(file.c_str(), W_OK) != 0 && errno == EACCES)
        return Fault{READ_ONLY, std::string("the file is read-only") + UNSAVED, file.string()};
    const auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && errno == EACCES)
        return Fault{READ_ONLY,
                     "its folder " + file.parent_path().string() + " does not let the app write beside the file" +
                         UNSAVED + " (" + std::strerror(EACCES) + ")",
                     file.string()};
    return std::nullopt;
}

} // namespace tivora::business
