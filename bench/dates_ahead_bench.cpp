// The day's top-up of repeating dates on a large database: every master of it gets a
// month of new daily dates through the task store in one batch, as the first start of
// a day writes them. Each date is inserted, read back by its id and moves its rule's
// last date, so a per-date read of the whole date table shows here at once.
//
//   dates_ahead_bench [--no_indexes] [benchmark flags]
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "bench/LargeDatabase.h"
#include "data/SQLService.h"
#include "data/TaskDAO.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/BlockingRunLoop.h"

namespace {

namespace date = tivora::platform::date;
using tivora::bench::LargeDatabase;
using tivora::data::TaskDAO;

bool withIndexes = true;

const LargeDatabase::Contents& database()
{
    LargeDatabase::Options options;
    options.indexes = withIndexes;
    return LargeDatabase::shared(options);
}

// The masters' rules, read straight from the file.
std::vector<TaskDAO::MasterDates> rulesOf(const LargeDatabase::Contents& contents)
{
    std::vector<TaskDAO::MasterDates> rules;
    sqlite3* db = nullptr;
    sqlite3_open_v2(contents.file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT taskId, userId FROM recurrence", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto text = [&](int column) {
            const auto* value = sqlite3_column_text(statement, column);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        rules.push_back({text(0), text(1), {}});
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rules;
}

constexpr int DAYS_PER_TOP_UP = 30;

void MonthOfDatesForEveryRule(benchmark::State& state)
{
    tivora::platform::loop::BlockingRunLoop loop;
    tivora::data::SQLService service{loop, database().file};
    TaskDAO store{service};
    auto rules = rulesOf(database());
    // Each round writes days no earlier round wrote, beyond the dates already ahead.
    date::TimePoint next = date::addMonths(date::todayDayValue(), 7);
    std::size_t written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& rule : rules) {
            rule.dates.clear();
            for (int day = 0; day < DAYS_PER_TOP_UP; ++day)
                rule.dates.push_back(date::addDays(next, day));
        }
        next = date::addDays(next, DAYS_PER_TOP_UP);
        state.ResumeTiming();

        bool answered = false;
        store.insertMultipleDates(rules).addResponder([&](const tivora::data::BatchResult&) { answered = true; });
        loop.runUntilIdle();
        if (!answered)
            state.SkipWithError("the batch did not answer");
        written += rules.size() * DAYS_PER_TOP_UP;
    }
    state.counters["dates"] = benchmark::Counter(static_cast<double>(written), benchmark::Counter::kIsRate);
}
BENCHMARK(MonthOfDatesForEveryRule)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--no_indexes") {
            withIndexes = false;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    }
    benchmark::Initialize(&argc, argv);
    database();
    std::printf("%d masters, %s\n", LargeDatabase::Options{}.masters,
                withIndexes ? "with the blueprint's indexes" : "without indexes");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
