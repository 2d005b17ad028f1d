// The account sync on its real road: the sync engine, the sync and account maps, the
// stores on a database file and the loopback sync service over HTTP on 127.0.0.1.
// PushTenThousandRecords pushes a change log of 10,000 creations (chunks of ten
// records with the tasks they create) until the pull is asked for; PullTenThousandRecords
// pulls 10,000 changed tasks (the pull, the fetches of ten, the guarded writes and the
// reloads of the tasks manager) until the pull time is stored. Records per second are
// the items processed; "calls" counts the requests the service answered. The pull
// reports how long its first and its last thousand records took to be stored and read
// back, which stay alike when a record's cost does not grow with those pulled before;
// the push reports the CPU time of the app's own threads (the app thread and its
// workers, not the service's) per chunk.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/Application.h"
#include "bench/QuietNotices.h"
#include "business/PreferencesManager.h"
#include "data/Preferences.h"
#include "events/RegisteredUserEvent.h"
#include "events/SyncingEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/sql/Connection.h"
#include "platform/sql/ScriptDatabase.h"
#include "support/LoopbackSyncService.h"
#include "support/TemporaryFolder.h"
#include "sync/ServiceMonitor.h"
#include "sync/SyncManager.h"
#include "sync/UserManager.h"

namespace {

using namespace tivora;
using Clock = std::chrono::steady_clock;

// CPU seconds of the app's threads: the one that runs the loop and the workers it
// named "tivora-...". The loopback service's threads are left out.
double appCpuSeconds()
{
    double total = 0;
    const std::string self = std::to_string(::getpid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        const std::string tid = task.path().filename().string();
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (tid != self && !name.starts_with("tivora-"))
            continue;
        // The first field: nanoseconds on a processor.
        std::ifstream schedstat(task.path() / "schedstat");
        double ns = 0;
        if (schedstat >> ns)
            total += ns / 1e9;
    }
    return total;
}

constexpr std::int64_t recordCount = 10000;
constexpr const char* email = "ada@example.com";
constexpr const char* password = "correct horse";
using bench::QuietNotices;

// One phone as the app starts it (its own storage folder, whose database file the
// start-up makes from the blueprint, every store, manager and map), with sync switched
// on and signed in to an account of its own loopback service, after the first sync
// that follows. A setup that fails leaves nothing to measure and stops the program.
class Phone
{
    // First: the file outlives the database service that holds it open.
    test::TemporaryFolder folder_;
    std::filesystem::path file_;

public:
    Phone() : file_(folder_.path() / "storage" / model::DatabaseSetup::DB_NAME)
    {
        account = service.addAccount(email, password, "Ada");
        std::filesystem::create_directories(file_.parent_path());
        if (platform::sql::writeDatabaseFromScript(file_, model::DatabaseSetup::blueprintSql()))
            std::abort();
        app::ApplicationSettings settings;
        settings.syncUrl = service.baseAddress();
        settings.passwordKey = bench::PASSWORD_KEY;
        settings.monitors = sync::reachabilityMonitor(loop, service.pingHost());
        application_ =
            std::make_unique<app::Application>(runtime_, loop, std::move(settings), std::make_shared<QuietNotices>());
        if (application_->start().error)
            std::abort();
        loop.runUntilIdle();
        get<business::PreferencesManager>().setPreference(data::Preferences::SYNC_ENABLED, std::int64_t{1});
        loop.runUntilIdle();
        signIn();
        if (!engine().syncEnabled() || engine().syncedOn() == platform::date::fromMs(0))
            std::abort();
    }
    ~Phone()
    {
        loop.runUntilIdle();
        application_.reset();
        loop.runUntilIdle();
    }
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    template <typename T> T& get() { return application_->get<T>(); }
    sync::SyncManager& engine() { return get<sync::SyncManager>(); }
    sync::UserManager& users() { return get<sync::UserManager>(); }
    std::string userId() { return users().user()->id().value_or(""); }

    // The account screen's sync button, until the sync has ended.
    void syncNow()
    {
        events::SyncingEvent request(events::SyncingEvent::START_MANUAL);
        application_->dispatcher().dispatchEvent(request);
        loop.runUntilIdle();
    }

    // Writes straight into the file, as another writer would.
    void execute(const std::string& sql, const platform::sql::Parameters& parameters)
    {
        platform::sql::Connection connection;
        if (connection.open(file_, {platform::sql::OpenMode::ReadWrite}) || !connection.execute(sql, parameters).ok())
            std::abort();
    }
    std::int64_t count(const char* table)
    {
        platform::sql::Connection connection;
        if (connection.open(file_, {platform::sql::OpenMode::ReadWrite}))
            std::abort();
        // Only the fixed names of the schema reach here.
        auto outcome = connection.execute(std::string("SELECT COUNT(*) AS total FROM ") + table);
        if (!outcome.ok() || !outcome.value().data || outcome.value().data->empty())
            std::abort();
        return platform::fields::toInteger(outcome.value().data->front().at("total"));
    }
    // The requests the service answered, the reachability checks left out; or those of
    // one operation.
    std::int64_t calls(const std::string& operation = "") const
    {
        std::int64_t out = 0;
        for (const auto& request : service.requests())
            if (operation.empty() ? request.operation != "ping" : request.operation == operation)
                ++out;
        return out;
    }
    platform::events::EventDispatcher& app() { return application_->dispatcher(); }

    // Declared first: it outlives everything that posts to it.
    platform::loop::BlockingRunLoop loop;
    test::LoopbackSyncService service{test::LoopbackSyncService::Connections::Reused};
    std::string account;

private:
    void signIn()
    {
        events::RegisteredUserEvent request(events::RegisteredUserEvent::SAVE);
        request.user = std::make_shared<model::User>(*users().user());
        request.user->setEmail(std::string(email));
        request.user->setPassword(std::string(password));
        application_->dispatcher().dispatchEvent(request);
        loop.runUntilIdle();
    }

    platform::runtime::Runtime runtime_{{folder_.path() / "app", folder_.path() / "storage", folder_.path() / "home",
                                         std::string("Linux"), std::string("6.1.0"), 160}};
    std::unique_ptr<app::Application> application_;
};

// 10,000 tasks of the phone's user, each with its creation waiting in the log, in
// creation order.
void addPendingCreations(Phone& phone)
{
    const platform::sql::Parameters parameters{{"count", recordCount}, {"userId", phone.userId()}};
    phone.execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :count - 1) "
                  "INSERT INTO task (id, title, description, priority, userId, version, lastModifiedOn, createdOn) "
                  "SELECT printf('t%05d', i), 'Task number ' || i, 'Notes of task ' || i, i + 1, :userId, 'v' || i, "
                  "1700000000000 + i, 1700000000000 + i FROM n",
                  parameters);
    phone.execute("INSERT INTO sync_log (id, entityType, entityId, field, value, modifiedOn, action, version) "
                  "SELECT 'r-' || id, 'TASK', id, 'id', NULL, createdOn, 'CREATE', version FROM task",
                  {});
}

void PushTenThousandRecords(benchmark::State& state)
{
    std::int64_t calls = 0;
    std::int64_t chunks = 0;
    double appCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto phone = std::make_unique<Phone>();
        addPendingCreations(*phone);
        phone->service.clearRequests();
        // The pull that follows the last push is not part of the push.
        phone->service.script(test::ScriptedFault::serverError().on("pull"));
        const double cpuBefore = appCpuSeconds();
        state.ResumeTiming();

        phone->syncNow();

        state.PauseTiming();
        appCpu += appCpuSeconds() - cpuBefore;
        calls += phone->calls();
        chunks += phone->calls("push");
        if (phone->count("sync_log") != 0 ||
            static_cast<std::int64_t>(phone->service.recordIds(phone->account, "TASK").size()) != recordCount)
            state.SkipWithError("the log was not pushed whole");
        phone.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    state.counters["calls"] = static_cast<double>(calls);
    state.counters["app CPU us per chunk"] = chunks > 0 ? appCpu * 1e6 / static_cast<double>(chunks) : 0;
}
BENCHMARK(PushTenThousandRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void PullTenThousandRecords(benchmark::State& state)
{
    std::int64_t calls = 0;
    double firstThousand = 0;
    double lastThousand = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto phone = std::make_unique<Phone>();
        phone->service.advanceClock(std::chrono::minutes(1));
        for (std::int64_t i = 0; i < recordCount; ++i)
            phone->service.putRecord(phone->account, "TASK",
                                     {{"id", fmt::format("t{:05}", i)},
                                      {"title", fmt::format("Task number {}", i)},
                                      {"description", fmt::format("Notes of task {}", i)},
                                      {"priority", i + 1},
                                      {"userId", phone->userId()},
                                      {"version", fmt::format("v{}", i)}});
        phone->service.clearRequests();
        const auto before = phone->engine().syncedOn();
        // Each pulled task that was stored is read back: the thousands are timed there.
        std::vector<Clock::time_point> thousands;
        std::int64_t reloaded = 0;
        auto reloads = phone->app().listen(events::TaskEvent::RELOAD, [&](platform::events::Event&) {
            if (++reloaded % 1000 == 0)
                thousands.push_back(Clock::now());
        });
        state.ResumeTiming();
        const auto start = Clock::now();

        phone->syncNow();

        state.PauseTiming();
        if (thousands.size() >= 2) {
            firstThousand += std::chrono::duration<double, std::milli>(thousands.front() - start).count();
            lastThousand +=
                std::chrono::duration<double, std::milli>(thousands.back() - thousands[thousands.size() - 2]).count();
        }
        calls += phone->calls();
        if (phone->count("task") != recordCount || phone->engine().syncedOn() == before)
            state.SkipWithError("the pull did not complete");
        phone.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    state.counters["calls"] = static_cast<double>(calls);
    const auto runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["first 1000 ms"] = firstThousand / runs;
    state.counters["last 1000 ms"] = lastThousand / runs;
}
BENCHMARK(PullTenThousandRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
