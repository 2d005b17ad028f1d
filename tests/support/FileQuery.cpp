/*
 * Runs SQL on a database file through a connection that lives for one call, and reports faults as
 * test failures instead of returning them. The column reader is built on the row query.
 */
#include "support/FileQuery.h"

#include <gtest/gtest.h>

#include "platform/sql/Connection.h"

namespace tivora::test {

std::vector<platform::sql::Row> queryFile(const std::filesystem::path& file, std::string_view sql,
                                          const platform::sql::Parameters& parameters)
{
    platform::sql::Connection connection;
    if (auto fault = connection.open(file, {platform::sql::OpenMode::ReadWrite}))
        ADD_FAILURE() << fault->message;
    auto outcome = connection.execute(sql, parameters);
    if (!outcome.ok()) {
        // The caller gets an empty list here, just as for a query without rows; the added failure
        // tells them apart.
        ADD_FAILURE() << outcome.fault().message << " in " << sql;
        return {};
    }
    // A statement that succeeds without row data also yields an empty list.
    return outcome.value().data.value_or(std::vector<platform::sql::Row>{});
}

void execFile(const std::filesystem::path& file, std::string_view script)
{
    platform::sql::Connection connection;
    if (auto fault = connection.open(file, {platform::sql::OpenMode::ReadWrite}))
        ADD_FAILURE() << fault->message;
    if (auto fault = connection.executeScript(script))
        ADD_FAILURE() << fault->message << " in " << script;
}

std::vector<std::string> queryColumn(const std::filesystem::path& file, std::string_view sql,
                                     const platform::sql::Parameters& parameters)
{
    std::vector<std::string> values;
    // After a failed query the loop has no rows, so the result is empty.
    for (const auto& row : queryFile(file, sql, parameters)) {
        const auto& value = row.begin()->second;
        values.push_back(platform::fields::isNull(value) ? "NULL" : platform::fields::toText(value));
    }
    return values;
}

} // namespace tivora::test
