#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/SQLService.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/sql/Row.h"
#include "support/Answer.h"
#include "support/TemporaryFolder.h"

namespace tivora::test {

// A real database file in a fresh temporary folder, made from the blueprint (the
// complete current schema with the default user), the service on it, and a virtual
// run loop that is the process clock for the test.
class DatabaseFixture : public ::testing::Test
{
protected:
    DatabaseFixture();

    // The service on `file`, opened on first use.
    data::SQLService& service();
    // Runs every posted answer and waits for the database work they start.
    void settle() { loop.runUntilIdle(); }
    // Reads or changes the file directly, on a connection of its own.
    std::vector<platform::sql::Row> query(std::string_view sql, const platform::sql::Parameters& parameters = {});
    void exec(std::string_view script);
    // The first column of every row of `sql`, as text (NULL as "NULL").
    std::vector<std::string> column(const std::string& sql, const platform::sql::Parameters& parameters = {});
    // Reads a list property, lets its load answer, and reads it again.
    template <typename Read> auto loaded(Read read)
    {
        read();
        settle();
        return read();
    }

    platform::loop::ManualRunLoop loop;
    TemporaryFolder folder;
    std::filesystem::path file;

private:
    std::unique_ptr<data::SQLService> service_;
};

} // namespace tivora::test
