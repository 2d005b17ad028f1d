// The statement runner's round trip beside the same work done directly through sqlite3
// in the same process: one select of one row, and a batch of 1,000 inserts in one
// transaction. The synchronous Connection sits between the two, so the cost of the
// queue and the thread hop shows apart from that of binding and reading rows.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "data/SQLService.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/sql/Connection.h"
#include "platform/sql/ScriptDatabase.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using tivora::platform::fields::Value;
using tivora::platform::sql::Parameters;

// All three select benchmarks run this same text, so their times differ by the layer around
// sqlite3 and not by the query. The direct version looks the parameter up as ":id", while the two
// wrappers are given the bare name "id".
constexpr const char* selectOne = "SELECT * FROM tag WHERE id = :id";
// OR REPLACE lets each iteration write the ids b0 to b999 again without failing on the rows left
// by the one before.
constexpr const char* insertTag = "INSERT OR REPLACE INTO tag (id, name, taskCount) VALUES (:id, :name, :taskCount)";
constexpr int batchSize = 1000;

// A database made from the blueprint, with one tag to select, in a folder of its own.
class BenchDatabase
{
public:
    BenchDatabase() : file_(folder_.path() / "bench.db")
    {
        // A true result means failure here. The tag is appended to the blueprint script because
        // its table has to exist before the insert runs.
        if (tivora::platform::sql::writeDatabaseFromScript(
                file_,
                std::string(tivora::model::DatabaseSetup::blueprintSql()) +
                    "INSERT INTO tag (id, name, taskCount, lastUsed) VALUES ('one', 'errands', 3, 1741356309000);"))
            std::abort();
    }
    const fs::path& file() const { return file_; }

private:
    // Must stay declared before file_: members are initialised in declaration order, and file_
    // takes its path from this folder.
    tivora::test::TemporaryFolder folder_;
    fs::path file_;
};

// For i = 7 this gives id "b7", name "tag 7" and taskCount 7, the same values Direct_Batch1000
// binds by hand.
Parameters batchParameters(int i)
{
    return {{"id", fmt::format("b{}", i)}, {"name", fmt::format("tag {}", i)}, {"taskCount", std::int64_t{i}}};
}

void Direct_SelectOneRow(benchmark::State& state)
{
    BenchDatabase database;
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Prepared once outside the timed loop, so an iteration pays for reset, bind, step and column
    // reads but not for parsing the SQL.
    sqlite3_prepare_v3(db, selectOne, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    for (auto _ : state) {
        // The reset has to come before the bind: sqlite3 refuses new values on a statement that
        // was stepped and not reset since.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, ":id"), "one", -1, SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // Name and text are read for every column, so that the direct version also pays
                // for fetching a whole row.
                benchmark::DoNotOptimize(sqlite3_column_name(statement, c));
                benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
            }
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(Direct_SelectOneRow);

void Connection_SelectOneRow(benchmark::State& state)
{
    BenchDatabase database;
    tivora::platform::sql::Connection connection;
    connection.open(database.file());
    for (auto _ : state) {
        auto outcome = connection.execute(selectOne, {{"id", "one"}});
        benchmark::DoNotOptimize(outcome.value().data->size());
    }
}
BENCHMARK(Connection_SelectOneRow);

void Runner_SelectOneRow(benchmark::State& state)
{
    BenchDatabase database;
    tivora::platform::loop::BlockingRunLoop loop;
    // Declared after the loop and the database, so it is destroyed before both of them.
    tivora::data::SQLService service(loop, database.file());
    // Drains whatever the service queued while being built, which would otherwise be charged to
    // the first iteration.
    loop.runUntilIdle();
    std::size_t rows = 0;
    for (auto _ : state) {
        service.execute(selectOne, {{"id", "one"}},
                        [&](const tivora::platform::sql::StatementResult& result) { rows = result.data->size(); });
        // Run inside the timed loop, so each iteration covers one statement's full round trip and
        // requests don't pile up.
        loop.runUntilIdle();
    }
    benchmark::DoNotOptimize(rows);
}
BENCHMARK(Runner_SelectOneRow);

void Direct_Batch1000(benchmark::State& state)
{
    BenchDatabase database;
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v3(db, insertTag, -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
    for (auto _ : state) {
        // IMMEDIATE takes the write lock here instead of at the first insert. One transaction
        // round the batch means one commit per 1,000 rows, not one per row.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < batchSize; ++i) {
            // Both strings are formatted inside the timed loop, as batchParameters does for the
            // other two batches, so that cost falls on all three.
            std::string id = fmt::format("b{}", i);
            std::string name = fmt::format("tag {}", i);
            sqlite3_reset(insert);
            sqlite3_clear_bindings(insert);
            sqlite3_bind_text(insert, sqlite3_bind_parameter_index(insert, ":id"), id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, sqlite3_bind_parameter_index(insert, ":name"), name.c_str(), -1,
                              SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, sqlite3_bind_parameter_index(insert, ":taskCount"), i);
            // One step completes the insert, as it returns no rows.
            sqlite3_step(insert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(Direct_Batch1000)->Unit(benchmark::kMicrosecond);

void Connection_Batch1000(benchmark::State& state)
{
    BenchDatabase database;
    tivora::platform::sql::Connection connection;
    connection.open(database.file());
    for (auto _ : state) {
        connection.execute("BEGIN IMMEDIATE");
        for (int i = 0; i < batchSize; ++i)
            connection.execute(insertTag, batchParameters(i));
        connection.execute("COMMIT");
    }
}
BENCHMARK(Connection_Batch1000)->Unit(benchmark::kMicrosecond);

void Runner_Batch1000(benchmark::State& state)
{
    BenchDatabase database;
    tivora::platform::loop::BlockingRunLoop loop;
    tivora::data::SQLService service(loop, database.file());
    loop.runUntilIdle();
    std::size_t statements = 0;
    for (auto _ : state) {
        // Built anew in each iteration because the list is moved into the service below; building
        // it therefore counts in the time.
        std::vector<tivora::data::BatchItem> items;
        items.reserve(batchSize);
        for (int i = 0; i < batchSize; ++i)
            items.push_back({insertTag, batchParameters(i), ""});
        service.executeTransaction(std::move(items), std::make_shared<tivora::data::BatchResponder>(
                                                         [&](const tivora::data::BatchOutcomeList& outcomes) {
                                                             statements = outcomes.size();
                                                         }));
        loop.runUntilIdle();
    }
    benchmark::DoNotOptimize(statements);
}
BENCHMARK(Runner_Batch1000)->Unit(benchmark::kMicrosecond);

} // namespace
