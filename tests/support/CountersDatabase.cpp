/*
 * Builds a test database by running an SQL script whose dates are small day offsets, then
 * rewriting those offsets as real day values around a chosen day. The script must run first, since
 * the updates work on what it inserted. Each failing step adds a test failure and ends the work.
 */
#include "support/CountersDatabase.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/sql/Connection.h"

namespace tivora::test {

namespace {

// The date columns the fixture fills with day offsets.
constexpr const char* TO_DAY_VALUES[] = {
    "UPDATE task SET dueDate = :today + dueDate * :day WHERE dueDate IS NOT NULL",
    "UPDATE task SET scheduleDate = :today + scheduleDate * :day WHERE scheduleDate IS NOT NULL",
    "UPDATE recurrence_date SET occurrenceDate = :today + occurrenceDate * :day",
};

std::filesystem::path fixturePath()
{
    // Resolved from this source file's own path as the compiler saw it, two folders up to tests.
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "fixtures" / "counters.sql";
}

} // namespace

bool writeCountersFixture(const std::filesystem::path& file, platform::date::TimePoint today)
{
    std::ifstream in(fixturePath());
    if (!in) {
        ADD_FAILURE() << "cannot read " << fixturePath();
        return false;
    }
    std::stringstream script;
    script << in.rdbuf();

    platform::sql::Connection connection;
    if (auto fault = connection.open(file, {platform::sql::OpenMode::ReadWrite})) {
        ADD_FAILURE() << fault->message;
        return false;
    }
    if (auto fault = connection.executeScript(script.str())) {
        ADD_FAILURE() << fault->message;
        return false;
    }
    const platform::sql::Parameters days{{"today", platform::date::toMs(today)}, {"day", DAY_MS}};
    // With today at T, an offset of -1 becomes T - 86,400,000 and 0 becomes T; a second pass would
    // scale the results again.
    for (const char* sql : TO_DAY_VALUES) {
        auto outcome = connection.execute(sql, days);
        if (!outcome.ok()) {
            ADD_FAILURE() << outcome.fault().message;
            return false;
        }
    }
    return true;
}

} // namespace tivora::test
