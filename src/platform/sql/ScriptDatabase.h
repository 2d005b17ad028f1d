#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/async/Fault.h"

namespace tivora::platform::sql {

// Builds a database file from an SQL script: the script runs on a fresh file beside
// `target`, which is renamed into place only once it is complete and sound, so a
// reader never finds a half-built file. An existing `target` is replaced.
std::optional<async::Fault> writeDatabaseFromScript(const std::filesystem::path& target, std::string_view script,
                                                    int pageSize = 1024);

} // namespace tivora::platform::sql
