// Every bucket list and every menu counter on a large database, three ways: through the
// store (TasksGateway or Stats: the queue, the worker thread, the answer on the run loop,
// the rows filled into Task objects), and directly through sqlite3 in the same process
// with the very same statement texts, once reading every column of every row and once
// also filling the same Task objects. A table of the figures follows the benchmarks'
// own report.
#include <algorithm>
#include <any>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "bench/LargeDatabase.h"
#include "data/SQLService.h"
#include "data/Stats.h"
#include "data/StatsSql.h"
#include "data/TaskListSql.h"
#include "data/TaskSql.h"
#include "data/TasksGateway.h"
#include "model/constants/NavigationSection.h"
#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/BlockingRunLoop.h"
#include "ui/model/FutureDate.h"
#include "ui/model/Section.h"

namespace {

namespace date = tivora::platform::date;
using tivora::bench::LargeDatabase;
using tivora::data::StatsSql;
using tivora::data::TaskListSql;
using tivora::data::TasksGateway;
using tivora::model::NavigationSection;
using tivora::model::Task;
using tivora::platform::fields::Value;
using tivora::platform::sql::Parameters;
using tivora::ui::FutureDate;
using tivora::ui::Section;

// 24 * 60 * 60 * 1000 milliseconds.
constexpr std::int64_t DAY_MS = 86'400'000;

// --no_indexes measures the database without the blueprint's indexes.
bool withIndexes = true;

// Built once, removed when the program ends.
const LargeDatabase::Contents& database()
{
    // `withIndexes` has to be settled before the first call, because the database is built with
    // the options of that call. main reads the flag before anything asks for the database.
    LargeDatabase::Options options;
    options.indexes = withIndexes;
    return LargeDatabase::shared(options);
}

// The store side, fresh for each benchmark.
struct Stores
{
    // The order of the members matters: the service is built on the loop, and the gateway and the
    // stats on the service. They are destroyed in reverse, so nothing outlives what it refers to.
    tivora::platform::loop::BlockingRunLoop loop;
    tivora::data::SQLService service{loop, database().file};
    TasksGateway gateway{service};
    tivora::data::Stats stats{service};
};

// One request of the store, answered with the number of rows it filled. Waits for the
// answer on the run loop.
using StoreCall = std::function<std::size_t(Stores&)>;

std::size_t waitFor(Stores& stores, const TasksGateway::Token& token)
{
    // The responder writes to this local by reference, which holds because the loop is run until
    // idle before the function returns. An answer without rows counts as 0.
    std::size_t rows = 0;
    token.addResponder([&](const tivora::data::Rows<Task>& answer) { rows = answer ? answer->size() : 0; });
    stores.loop.runUntilIdle();
    return rows;
}

std::size_t waitForDay(Stores& stores, const TasksGateway::DayToken& token)
{
    std::size_t rows = 0;
    token.addResponder([&](const tivora::data::KeyedResult& answer) {
        // The answer of a day cell is keyed, and its tasks lie under DAY_KEY; a missing list
        // counts as 0. For a day that takes two statements, this figure is compared with the sum
        // of both.
        auto filled = answer.rowsAs<Task>(TasksGateway::DAY_KEY);
        rows = filled ? filled->size() : 0;
    });
    stores.loop.runUntilIdle();
    return rows;
}

std::size_t waitForTotals(Stores& stores, const tivora::data::Stats::TotalsToken& token)
{
    std::size_t rows = 0;
    token.addResponder([&](const tivora::data::KeyedResult& answer) {
        // Adds up the rows of every entry, just as Direct::run adds up the rows of the normal and
        // the alert statement, so that the two figures can be compared.
        for (const auto& [key, entry] : answer.entries)
            rows += entry ? entry->size() : 0;
    });
    stores.loop.runUntilIdle();
    return rows;
}

std::size_t waitForRecords(Stores& stores, const tivora::data::Stats::Token& token)
{
    std::size_t rows = 0;
    token.addResponder([&](const tivora::data::Records& answer) { rows = answer ? answer->size() : 0; });
    stores.loop.runUntilIdle();
    return rows;
}

struct Statement
{
    std::string sql;
    // The names are written without the colon of the SQL text; Direct::start puts it in front.
    Parameters parameters;
};

// A request as the store makes it, and the statements it runs, in order.
struct Query
{
    // Part of the benchmark names and so the key to the times and row counts; it has to be unique.
    // The counters of the sections carry the prefix "count " to stay apart from the lists of the
    // same name.
    std::string name;
    // Direct runs these one after the other and adds up their rows. The sum has to equal what
    // viaStore returns, or the table notes that the rows differ.
    std::vector<Statement> statements;
    // Called long after the function that made the query has returned, so it has to capture what
    // it needs by value.
    StoreCall viaStore;
    // Whether the store fills Task objects (lists) or hands out plain records (counters).
    bool fillsTasks;
};

Parameters todayParameter(date::TimePoint today)
{
    // For the statements that name their day ":today"; the counter statements call it
    // ":todaysDate" and are bound in counterStatements.
    return {{"today", date::toMs(today)}};
}

std::vector<Query> bucketQueries()
{
    const auto& db = database();
    const TaskListSql& sql = TaskListSql::texts();
    const date::TimePoint today = date::todayDayValue();
    std::vector<Query> out;
    const struct
    {
        const char* name;
        const char* section;
    } sections[] = {
        {"inbox", NavigationSection::INBOX},         {"today", NavigationSection::TODAY},
        {"next", NavigationSection::NEXT},           {"waiting", NavigationSection::WAITING},
        {"future", NavigationSection::FUTURE},       {"back burner", NavigationSection::BACKBURNER},
        {"archives", NavigationSection::ARCHIVES},   {"trash", NavigationSection::TRASH},
        {"repeating", NavigationSection::REPEATING},
    };
    for (const auto& s : sections) {
        // A string of its own serves both as the key to the statement text and as the lambda's
        // copy, so the direct and the store side ask for the same section.
        const std::string id = s.section;
        out.push_back({s.name,
                       {{sql.section(id), todayParameter(today)}},
                       [id](Stores& st) { return waitFor(st, st.gateway.getBySection(id)); },
                       true});
    }

    // Tomorrow's cell: the masters' occurrences of the day, then the tasks dated that day.
    const date::TimePoint tomorrow = today + std::chrono::milliseconds(DAY_MS);
    // The statements are bound to the day value, while the store's cell is made from the local
    // midnight of that same day value. Both have to start from `tomorrow`, or the two sides would
    // read different days.
    const Parameters day{{"day", date::toMs(tomorrow)}};
    out.push_back({"future day",
                   {{sql.virtualRowsOfDay, day}, {sql.realRowsOfDay, day}},
                   [tomorrow](Stores& st) {
                       auto cell = FutureDate::makeDay(date::localMidnightOfDayValue(tomorrow));
                       return waitForDay(st, st.gateway.getByDate(*cell));
                   },
                   true});
    out.push_back({"future past cell",
                   {{sql.pastCell, todayParameter(today)}},
                   [](Stores& st) { return waitForDay(st, st.gateway.getByDate(*FutureDate::makePast(date::now()))); },
                   true});
    out.push_back({"future today cell",
                   {{sql.todayCell, todayParameter(today)}},
                   [](Stores& st) { return waitForDay(st, st.gateway.getByDate(*FutureDate::makeToday(date::now()))); },
                   true});

    // The first id of each kind stands for its kind, so the database must hold at least one
    // project, one context and one tag.
    const std::string project = db.projectIds.front();
    const std::string context = db.contextIds.front();
    const std::string tag = db.tagIds.front();
    const std::string word = LargeDatabase::SEARCH_WORD;
    out.push_back({"project",
                   {{sql.byProject, {{"id", project}}}},
                   [project](Stores& st) { return waitFor(st, st.gateway.getByProject(project)); },
                   true});
    out.push_back({"context",
                   {{sql.byContext, {{"id", context}}}},
                   [context](Stores& st) { return waitFor(st, st.gateway.getByContext(context)); },
                   true});
    out.push_back({"tag",
                   {{sql.byTag, {{"tagId", tag}}}},
                   [tag](Stores& st) { return waitFor(st, st.gateway.getByTag(tag)); },
                   true});
    // The day-change upkeep: the occurrences come due today.
    out.push_back({"due occurrences",
                   {{sql.dueOccurrences, todayParameter(today)}},
                   [](Stores& st) { return waitFor(st, st.gateway.getOcurrencesToCreate()); },
                   true});
    // The word holds no character that needs escaping, so the pattern is the store's.
    out.push_back({"search",
                   {{sql.bySearch, {{"pattern", "%" + word + "%"}}}},
                   [word](Stores& st) { return waitFor(st, st.gateway.getBySearch(word)); },
                   true});
    return out;
}

// The counter statements with the day they compare with, as the store binds them.
std::vector<Statement> counterStatements(const StatsSql::Counter& counter, date::TimePoint day)
{
    // The normal statement always runs. A counter without an alert text gives one statement
    // instead of two, and both are bound to the same day.
    std::vector<Statement> out{{counter.normal, {{"todaysDate", date::toMs(day)}}}};
    if (counter.alert)
        out.push_back({counter.alert, {{"todaysDate", date::toMs(day)}}});
    return out;
}

std::vector<Query> counterQueries()
{
    const date::TimePoint today = date::todayDayValue();
    const date::TimePoint tomorrow = today + std::chrono::milliseconds(DAY_MS);
    std::vector<Query> out;
    const struct
    {
        const char* name;
        const char* section;
        const StatsSql::Counter* counter;
    } plain[] = {
        {"today", NavigationSection::TODAY, &StatsSql::TODAY},
        {"next", NavigationSection::NEXT, &StatsSql::NEXT},
        {"waiting", NavigationSection::WAITING, &StatsSql::WAITING},
        {"notifications", NavigationSection::NOTIFICATIONS, &StatsSql::NOTIFICATIONS},
        {"inbox", NavigationSection::INBOX, &StatsSql::INBOX},
        {"back burner", NavigationSection::BACKBURNER, &StatsSql::BACKBURNER},
        {"projects", NavigationSection::PROJECTS, &StatsSql::PROJECTS},
        {"contexts", NavigationSection::CONTEXTS, &StatsSql::CONTEXTS},
        {"tags", NavigationSection::TAGS, &StatsSql::TAGS},
        {"repeating", NavigationSection::REPEATING, &StatsSql::REPEATING},
    };
    for (const auto& c : plain) {
        const std::string id = c.section;
        // With fillsTasks false there is no DirectFill benchmark for a counter, and its two fill
        // columns in the table show "-".
        out.push_back({std::string("count ") + c.name, counterStatements(*c.counter, today),
                       [id](Stores& st) { return waitForTotals(st, st.stats.getTotalsBySection(Section(id))); },
                       false});
    }

    using Cell = std::function<std::any()>;
    // Each cell pairs the statements with the item that makes the store choose them. Only "count
    // future day" is bound to tomorrow; the other three compare with today.
    const struct
    {
        const char* name;
        const StatsSql::Counter* counter;
        date::TimePoint day;
        // A maker rather than a finished item: each request builds its FutureDate anew, so that
        // small cost is part of the store's time.
        Cell item;
    } future[] = {
        {"count future", &StatsSql::FUTURE_TOTALS, today, [] { return std::any(); }},
        {"count future past", &StatsSql::FUTURE_PAST, today,
         [] { return std::any(FutureDate::makePast(date::now())); }},
        {"count future today", &StatsSql::FUTURE_TODAY, today,
         [] { return std::any(FutureDate::makeToday(date::now())); }},
        {"count future day", &StatsSql::FUTURE_DAY, tomorrow,
         [tomorrow] { return std::any(FutureDate::makeDay(date::localMidnightOfDayValue(tomorrow))); }},
    };
    for (const auto& f : future) {
        // The lambda needs its own copy, as the array ends with this function.
        Cell item = f.item;
        out.push_back({f.name, counterStatements(*f.counter, f.day),
                       [item](Stores& st) {
                           return waitForTotals(st, st.stats.getTotalsBySection(
                                                        Section(std::string(NavigationSection::FUTURE), item())));
                       },
                       false});
    }

    // Not a list: every save and every pulled task drops the task's tag links first. The
    // id is nobody's, so the statement changes nothing and costs what the search costs.
    const std::string nobody = "a task without links";
    // A delete returns no rows, so Direct counts 0 for it, and the store side returns 0 to match.
    out.push_back({"tag links delete",
                   {{tivora::data::TaskSql::texts().deleteTagLinks, {{"taskId", nobody}}}},
                   [nobody](Stores& st) {
                       st.service.execute(tivora::data::TaskSql::texts().deleteTagLinks, {{"taskId", nobody}});
                       st.loop.runUntilIdle();
                       return std::size_t{0};
                   },
                   false});
    out.push_back({"count all tasks",
                   {{StatsSql::GET_TOTAL, {}}},
                   [](Stores& st) { return waitForRecords(st, st.stats.getTotal()); },
                   false});
    out.push_back({"project stats",
                   {{StatsSql::GET_PROJECT_STATS, {{"todaysDate", date::toMs(today)}}}},
                   [](Stores& st) { return waitForRecords(st, st.stats.getProjectStats()); },
                   false});
    return out;
}

// The same statements straight through sqlite3: prepared once, bound by name, every
// column of every row read; with `fill`, into Task objects whose fields were looked up
// once per statement.
class Direct
{
public:
    Direct()
    {
        // Opened for writing because of the tag links delete. Without SQLITE_OPEN_CREATE a missing
        // file is an error, not a new empty database. SQLITE_OPEN_NOMUTEX leaves out the
        // connection's lock, so a Direct must not be used from two threads at once.
        if (sqlite3_open_v2(database().file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK)
            std::exit(1);
    }
    ~Direct()
    {
        // The statements go first: sqlite3_close refuses to close a connection that still has
        // unfinalized ones and would leave it open.
        for (auto& [text, statement] : prepared_)
            sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    // A copy would hold the same handles and finalize and close them a second time.
    Direct(const Direct&) = delete;
    Direct& operator=(const Direct&) = delete;

    std::size_t run(const std::vector<Statement>& statements, bool fill)
    {
        std::size_t rows = 0;
        for (const auto& s : statements)
            rows += fill ? runFilling(s) : runReading(s);
        return rows;
    }

private:
    sqlite3_stmt* start(const Statement& s)
    {
        // A reference into the map: a new text starts as a null handle, and the prepare below
        // writes the new statement straight into its slot. Later runs with the same text find it
        // there and skip the prepare.
        sqlite3_stmt*& statement = prepared_[s.sql];
        if (!statement &&
            sqlite3_prepare_v3(db_, s.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n%s\n", sqlite3_errmsg(db_), s.sql.c_str());
            std::exit(1);
        }
        // The last run left the statement at its end, and it has to be reset before it can be
        // bound and stepped again. A reset keeps the bindings, so they are cleared separately,
        // lest a value of an earlier run stay in place.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        for (const auto& [key, value] : s.parameters) {
            // The key "today" is looked up as ":today". An index of 0 means that the statement has
            // no such parameter, and the value is passed over.
            const int index = sqlite3_bind_parameter_index(statement, (":" + key).c_str());
            if (index == 0)
                continue;
            // Only integers and texts are bound; a value of another kind leaves its parameter
            // NULL. SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            if (const auto* number = std::get_if<std::int64_t>(&value))
                sqlite3_bind_int64(statement, index, *number);
            else if (const auto* text = std::get_if<std::string>(&value))
                sqlite3_bind_text(statement, index, text->c_str(), -1, SQLITE_TRANSIENT);
        }
        return statement;
    }

    static Value read(sqlite3_stmt* statement, int column)
    {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return {};
        default:
            // Texts and blobs both end up here. The bytes are copied because SQLite's pointer
            // holds only until the next step, and the explicit length keeps zero bytes inside the
            // value.
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        }
    }

    std::size_t runReading(const Statement& s)
    {
        // The plain reading sets the lower bound: it makes no Task and keeps no row, and one Value
        // at a time is built and dropped.
        sqlite3_stmt* statement = start(s);
        const int columns = sqlite3_column_count(statement);
        std::size_t rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                Value value = read(statement, c);
                // Keeps the compiler from dropping the reads, whose values nobody uses.
                benchmark::DoNotOptimize(value);
            }
        }
        return rows;
    }

    static std::string folded(const char* name)
    {
        // Lets column and field names match whatever their case: "dueDate" and "DUEDATE" both
        // become "duedate". A null name gives an empty string.
        std::string out(name ? name : "");
        for (char& c : out)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The cast to unsigned char above is needed because std::tolower is undefined for negative
        // character values.
        return out;
    }

    std::size_t runFilling(const Statement& s)
    {
        sqlite3_stmt* statement = start(s);
        const int columns = sqlite3_column_count(statement);
        // Built in the first call and shared by all connections after it. That call is the run
        // before a timed loop, so building the index is not measured. It points at the field
        // objects of Task::fields(), which therefore have to stay where they are.
        static const auto byName = [] {
            std::unordered_map<std::string, const tivora::platform::fields::Field<Task>*> index;
            for (const auto& field : Task::fields().fields())
                index.emplace(folded(field.name.c_str()), &field);
            return index;
        }();
        // One slot for each column, settled before the first row so that no row needs a lookup by
        // name. A column without a field of that name stays null and is not even read.
        std::vector<const tivora::platform::fields::Field<Task>*> fields(static_cast<std::size_t>(columns), nullptr);
        for (int c = 0; c < columns; ++c)
            if (auto found = byName.find(folded(sqlite3_column_name(statement, c))); found != byName.end())
                fields[static_cast<std::size_t>(c)] = found->second;
        // The tasks are all held until the statement is through and released on return, so the
        // time of this way includes freeing them.
        std::vector<std::shared_ptr<Task>> tasks;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto task = std::make_shared<Task>();
            for (int c = 0; c < columns; ++c)
                if (const auto* field = fields[static_cast<std::size_t>(c)])
                    field->set(*task, read(statement, c));
            tasks.push_back(std::move(task));
        }
        benchmark::DoNotOptimize(tasks.data());
        return tasks.size();
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> prepared_;
};

// What each way answered, to check that all three did the same work.
std::map<std::string, std::size_t>& rowCounts()
{
    // The keys are full benchmark names such as "Store/inbox". A benchmark that runs again
    // overwrites its earlier count.
    static std::map<std::string, std::size_t> counts;
    return counts;
}

void addBenchmarks(const Query& query)
{
    const std::string direct = "Direct/" + query.name;
    // The lambdas capture copies, since they run only in RunSpecifiedBenchmarks, after this
    // function has returned. The library may call each of them several times while it looks for
    // the number of iterations, and each call opens a connection of its own.
    benchmark::RegisterBenchmark(direct.c_str(), [query, direct](benchmark::State& state) {
        Direct connection;
        // This first run, outside the timing, prepares the statements and brings their pages into
        // the cache, so that the loop measures repeated runs only.
        std::size_t rows = connection.run(query.statements, false);
        for (auto _ : state)
            rows = connection.run(query.statements, false);
        rowCounts()[direct] = rows;
        state.counters["rows"] = static_cast<double>(rows);
    })->Unit(benchmark::kMicrosecond);
    if (query.fillsTasks) {
        const std::string filled = "DirectFill/" + query.name;
        benchmark::RegisterBenchmark(filled.c_str(), [query, filled](benchmark::State& state) {
            Direct connection;
            std::size_t rows = connection.run(query.statements, true);
            for (auto _ : state)
                rows = connection.run(query.statements, true);
            rowCounts()[filled] = rows;
            state.counters["rows"] = static_cast<double>(rows);
        })->Unit(benchmark::kMicrosecond);
    }
    const std::string store = "Store/" + query.name;
    benchmark::RegisterBenchmark(store.c_str(), [query, store](benchmark::State& state) {
        Stores stores;
        // Likewise untimed, so that what only the first request has to do stays out of the figures
        // and the store is compared on equal terms.
        std::size_t rows = query.viaStore(stores);
        for (auto _ : state)
            rows = query.viaStore(stores);
        rowCounts()[store] = rows;
        state.counters["rows"] = static_cast<double>(rows);
    })->Unit(benchmark::kMicrosecond);
}

// Keeps the fastest time of each benchmark (in milliseconds) for the table.
class TableReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base class prints the usual report; this class only collects beside it.
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Leaves out aggregates such as the mean and the median of repetitions, and runs that
            // ended in an error, which have no usable time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            // The adjusted time is in the run's own unit, and the multiplier is the number of
            // those units in a second. With microseconds, 250 becomes 250 * 1e3 / 1e6 = 0.25 ms.
            const double ms = run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            // emplace changes nothing when the name is there already, so a repetition goes on to
            // the comparison below. printTable looks up the registered name, so an option that
            // extends the name, as UseRealTime does with "/real_time", would make the lookup miss.
            auto [entry, fresh] = times.emplace(run.benchmark_name(), ms);
            if (!fresh)
                entry->second = std::min(entry->second, ms);
        }
    }

    std::map<std::string, double> times;
};

void printTable(const std::vector<Query>& queries, const TableReporter& reporter)
{
    auto timeOf = [&](const std::string& name) {
        auto found = reporter.times.find(name);
        // -1 stands for a benchmark without a time, for example one that a filter left out.
        return found == reporter.times.end() ? -1.0 : found->second;
    };
    std::printf("\n%-20s %10s %10s %10s %8s %8s %6s  %s\n", "query", "direct ms", "fill ms", "store ms", "ratio",
                "vs fill", "rows", "");
    for (const auto& query : queries) {
        const double direct = timeOf("Direct/" + query.name);
        const double filled = query.fillsTasks ? timeOf("DirectFill/" + query.name) : -1.0;
        const double store = timeOf("Store/" + query.name);
        // A line needs both the direct and the store time; a missing fill time only turns its
        // columns into "-".
        if (direct < 0 || store < 0)
            continue;
        const std::size_t rows = rowCounts()["Store/" + query.name];
        const bool same = rows == rowCounts()["Direct/" + query.name];
        // A store time of 0.9 ms against 0.5 ms gives 1.8 and the note " >1.5x". The notes are
        // independent of each other, and one line can carry all three.
        const double ratio = store / direct;
        std::string note;
        if (!same)
            note += " rows differ";
        if (ratio > 1.5)
            note += " >1.5x";
        if (store > 10.0)
            note += " >10ms";
        // The strings made by fmt::format live until the end of this whole call, so their c_str()
        // pointers are good for printf.
        std::printf("%-20s %10.3f %10s %10.3f %8.2f %8s %6zu %s\n", query.name.c_str(), direct,
                    filled < 0 ? "-" : fmt::format("{:.3f}", filled).c_str(), store, ratio,
                    filled < 0 ? "-" : fmt::format("{:.2f}", store / filled).c_str(), rows, note.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--no_indexes") {
            withIndexes = false;
            // The flag is taken out before the library sees the arguments, which would otherwise
            // be reported as unrecognized. The rest moves down one place: of three arguments with
            // the flag second, the third becomes the second and argc falls to 2.
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Builds the database here, after the arguments are accepted and before any timing begins.
    const auto& db = database();
    std::printf("database: %zu tasks, %zu tag links, %zu occurrence dates, %s\n", db.taskCount(), db.tagLinks,
                db.occurrenceDates, withIndexes ? "with the blueprint's indexes" : "without indexes");
    // The order of this vector is the order of both the registration and the table: the lists
    // first, then the counters.
    std::vector<Query> queries = bucketQueries();
    for (auto& counter : counterQueries())
        queries.push_back(std::move(counter));
    for (const auto& query : queries)
        addBenchmarks(query);
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Has to follow the run, which fills both the reporter's times and the row counts that the
    // table reads.
    printTable(queries, reporter);
    benchmark::Shutdown();
    return 0;
}
