#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sql/Row.h"

namespace tivora::test {

// Reads or changes a database file directly, on a connection of its own, as a check
// from outside the app would; a failure fails the test.
std::vector<platform::sql::Row> queryFile(const std::filesystem::path& file, std::string_view sql,
                                          const platform::sql::Parameters& parameters = {});
void execFile(const std::filesystem::path& file, std::string_view script);
// The first column of every row of `sql`, as text; a NULL reads "NULL", so it differs
// from an empty text.
std::vector<std::string> queryColumn(const std::filesystem::path& file, std::string_view sql,
                                     const platform::sql::Parameters& parameters = {});

} // namespace tivora::test
