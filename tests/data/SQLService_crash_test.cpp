#include <algorithm>
#include <csignal>
#include <random>
#include <set>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "data/SQLService.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/sql/Connection.h"
#include "platform/sql/ScriptDatabase.h"
#include "support/TemporaryFolder.h"

namespace tivora::data {
namespace {

using platform::fields::toInteger;
using platform::fields::toText;

constexpr int rowsPerBatch = 200;

void report(int to, int event)
{
    if (write(to, &event, sizeof event) != sizeof event)
        _exit(3);
}

// What the child runs until it is killed: one batch after another, each adding its
// rows and moving a counter. It reports -n when batch n is queued and n once it has
// committed.
[[noreturn]] void runBatches(const std::filesystem::path& file, int reportTo)
{
    platform::loop::BlockingRunLoop loop;
    SQLService service(loop, file);
    std::function<void(int)> next = [&](int batch) {
        std::vector<BatchItem> items;
        for (int i = 0; i < rowsPerBatch; ++i)
            items.push_back({"INSERT INTO tag (id, name, taskCount) VALUES (:id, :batch, :i)",
                             {{"id", std::to_string(batch) + "-" + std::to_string(i)},
                              {"batch", std::to_string(batch)},
                              {"i", std::int64_t{i}}},
                             ""});
        items.push_back({"INSERT OR REPLACE INTO project (id, name) VALUES ('counter', :batch)",
                         {{"batch", std::to_string(batch)}},
                         ""});
        report(reportTo, -batch);
        service.executeTransaction(std::move(items), std::make_shared<BatchResponder>(
                                                         [&, batch](const BatchOutcomeList&) {
                                                             report(reportTo, batch);
                                                             next(batch + 1);
                                                         },
                                                         [](const platform::async::Fault&) { _exit(4); }));
    };
    next(1);
    loop.runUntilIdle();
    _exit(0);
}

// Reads reports until `wanted` have come; returns the last batch seen committed, or -1
// when the child ended first.
int readReports(int from, int wanted)
{
    int committed = 0;
    for (int seen = 0; seen < wanted; ++seen) {
        int event = 0;
        if (read(from, &event, sizeof event) != sizeof event)
            return -1;
        committed = std::max(committed, event);
    }
    return committed;
}

// A process that runs batches is killed at random points. Afterwards the file is
// sound, every batch it saw committed is there in full, and any other batch is there
// in full or not at all: only the one that was running may have committed unseen.
TEST(SQLServiceCrash, KilledMidBatchLeavesEveryBatchWholeOrAbsent)
{
    std::random_device seedSource;
    unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    test::TemporaryFolder folder;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto file = folder.path() / ("crash-" + std::to_string(round) + ".db");
        ASSERT_FALSE(platform::sql::writeDatabaseFromScript(file, model::DatabaseSetup::blueprintSql()));

        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            runBatches(file, reports[1]);
        }
        close(reports[1]);
        int wanted = std::uniform_int_distribution<int>(0, 24)(random);
        int lastSeen = readReports(reports[0], wanted);
        // Most rounds kill once a write transaction is putting its pages into the
        // write-ahead log, after a random number of further looks at it.
        if (round % 3 != 0) {
            const auto log = std::filesystem::path(file.string() + "-wal");
            auto logSize = [&log] {
                std::error_code missing;
                auto size = std::filesystem::file_size(log, missing);
                return missing ? std::uintmax_t{0} : size;
            };
            const auto before = logSize();
            for (long looks = 0; looks < 20'000'000 && logSize() == before; ++looks) {
            }
            // Spread over orders of magnitude: early in the batch, late, or past it.
            for (int looks = 1 << std::uniform_int_distribution<int>(0, 14)(random); looks > 0; --looks)
                (void)logSize();
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_GE(lastSeen, 0) << "the child ended before it was killed, status " << status;
        // Reports written between the last read and the kill also count as seen.
        for (int event = 0; read(reports[0], &event, sizeof event) == sizeof event;)
            lastSeen = std::max(lastSeen, event);
        close(reports[0]);

        platform::sql::Connection connection;
        ASSERT_FALSE(connection.open(file, {platform::sql::OpenMode::ReadWrite}));
        auto integrity = connection.execute("PRAGMA integrity_check");
        ASSERT_TRUE(integrity.ok());
        EXPECT_EQ(toText(integrity.value().data->front().at("integrity_check")), "ok");
        // Once a batch has committed the service has opened the file, and logs ahead.
        auto journal = connection.execute("PRAGMA journal_mode");
        ASSERT_TRUE(journal.ok());
        if (lastSeen > 0) {
            EXPECT_EQ(toText(journal.value().data->front().at("journal_mode")), "wal");
        }

        auto batches = connection.execute("SELECT name, COUNT(*) AS n FROM tag GROUP BY name");
        ASSERT_TRUE(batches.ok());
        std::set<int> present;
        for (const auto& row : batches.value().data.value_or(std::vector<platform::sql::Row>{})) {
            int batch = static_cast<int>(toInteger(row.at("name")));
            EXPECT_EQ(toInteger(row.at("n")), rowsPerBatch) << "batch " << batch << " is partly there";
            present.insert(batch);
        }
        for (int batch = 1; batch <= lastSeen; ++batch)
            EXPECT_TRUE(present.count(batch)) << "committed batch " << batch << " is missing";
        EXPECT_LE(present.size(), static_cast<std::size_t>(lastSeen + 1));
        if (!present.empty()) {
            EXPECT_LE(*present.rbegin(), lastSeen + 1);
        }

        auto counter = connection.execute("SELECT name FROM project WHERE id = 'counter'");
        ASSERT_TRUE(counter.ok());
        int counted = counter.value().data ? static_cast<int>(toInteger(counter.value().data->front().at("name"))) : 0;
        EXPECT_EQ(counted, present.empty() ? 0 : *present.rbegin()) << "the counter moved apart from its rows";
    }
}

} // namespace
} // namespace tivora::data
