#pragma once

#include <filesystem>
#include <optional>

#include "platform/async/Fault.h"
#include "platform/sql/Connection.h"

namespace tivora::business {

// Whether changes can be saved into the database file open on `connection`: a fault
// naming the reason when they cannot, so the app refuses to start instead of
// dropping every edit. Catches a file without write permission and a folder where
// SQLite cannot create the file's journal, by a write that is rolled back at once:
// the file is left as it was either way.
std::optional<platform::async::Fault> checkWritable(platform::sql::Connection& connection,
                                                    const std::filesystem::path& file);

// The same refusals by the file's and its folder's permissions, before any connection
// touches the file: a connection to a file kept with a write-ahead log makes the log's
// files beside it even when it may only read, and cannot always take them away again,
// so a file the app must refuse is refused before SQLite opens it.
std::optional<platform::async::Fault> checkPermissions(const std::filesystem::path& file);

} // namespace tivora::business
