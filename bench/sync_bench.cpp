// The account sync on its real road: the sync engine, the sync and account maps, the
// stores on a database file and the loopback sync service over HTTP on 127.0.0.1.
// PushTenThousandRecords pushes a change log of 10,000 creations (chunks of ten
// records with the tasks they create) until the pull is asked for; PullTenThousandRecords
// pulls 10,000 changed tasks (the pull, the fetches of ten, the guarded writes and the
// reloads of the tasks manager) until the pull time is stored. Records per second are
// the items processed; "calls" counts the requests the service answered.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "ScratchFolder.h"
#include "business/ContactsManager.h"
#include "business/ContextsManager.h"
#include "business/PreferencesManager.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "data/Contacts.h"
#include "data/ContextDAO.h"
#include "data/Preferences.h"
#include "data/ProjectDAO.h"
#include "data/RecurrenceDAO.h"
#include "data/SQLService.h"
#include "data/TagDAO.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "data/UserDAO.h"
#include "events/RegisteredUserEvent.h"
#include "events/SyncingEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/maps/InstanceRegistry.h"
#include "platform/sql/Connection.h"
#include "platform/sql/ScriptDatabase.h"
#include "support/LoopbackSyncService.h"
#include "sync/DeviceWiring.h"
#include "sync/ServiceMonitor.h"
#include "sync/SyncManager.h"
#include "sync/Syncing.h"
#include "sync/SyncingEventMap.h"
#include "sync/UserManager.h"
#include "sync/UsersEventMap.h"

namespace {

using namespace tivora;

constexpr std::int64_t recordCount = 10000;
constexpr const char* email = "ada@example.com";
constexpr const char* password = "correct horse";
// A key for this program only; the app's key is a build setting.
constexpr const char* passwordKey = "2b7e151628aed2a6abf7158809cf4f3c";

template <typename T> void provideStore(platform::maps::InstanceRegistry& registry)
{
    registry.provide<T>(
        [](platform::maps::InstanceRegistry& r) { return std::make_shared<T>(r.get<data::SQLService>()); });
}

template <typename T>
void provideManager(platform::maps::InstanceRegistry& registry, platform::events::EventDispatcher& app)
{
    registry.provide<T>([&app](platform::maps::InstanceRegistry&) { return std::make_shared<T>(app); });
}

// One phone wired as the scenario tests wire theirs (its database file made from the
// blueprint, its stores, managers and maps), with sync switched on and signed in to an
// account of its own loopback service, after the first sync that follows. A setup that
// fails leaves nothing to measure and stops the program.
class Phone
{
    // First: the file outlives the database service that holds it open.
    bench::ScratchFolder folder_;
    std::filesystem::path file_;

public:
    Phone() : file_(folder_.path() / "tivora.db")
    {
        account = service.addAccount(email, password, "Ada");
        if (platform::sql::writeDatabaseFromScript(file_, model::DatabaseSetup::blueprintSql()))
            std::abort();
        registry.put(std::make_shared<data::SQLService>(loop, file_));
        provideStore<sync::Syncing>(registry);
        provideStore<data::TaskDAO>(registry);
        provideStore<data::TasksGateway>(registry);
        provideStore<data::ProjectDAO>(registry);
        provideStore<data::ContextDAO>(registry);
        provideStore<data::TagDAO>(registry);
        provideStore<data::Contacts>(registry);
        provideStore<data::RecurrenceDAO>(registry);
        provideStore<data::UserDAO>(registry);
        provideStore<data::Preferences>(registry);
        provideManager<business::TasksManager>(registry, app);
        provideManager<business::ProjectsManager>(registry, app);
        provideManager<business::ContextsManager>(registry, app);
        provideManager<business::TagsManager>(registry, app);
        provideManager<business::ContactsManager>(registry, app);
        provideManager<business::PreferencesManager>(registry, app);
        registry.put(std::make_shared<sync::UserManager>(app, passwordKey));
        auto made = std::make_shared<sync::SyncManager>(app, loop, sync::reachabilityMonitor(loop, service.pingHost()));
        made->setPreferencesManager(registry.get<business::PreferencesManager>());
        registry.put(std::move(made));

        wiring_ = std::make_unique<sync::testing::DeviceWiring>(app, registry);
        syncMap_ = std::make_unique<sync::SyncingEventMap>(app, registry, loop, service.baseAddress());
        usersMap_ = std::make_unique<sync::UsersEventMap>(app, registry);
        userChange_ = users().listen(sync::UserManager::USER_CHANGE, [this](platform::events::Event&) {
            registry.get<business::PreferencesManager>().setUser(users().user());
            registry.get<business::TasksManager>().setUser(users().user());
            engine().setUser(users().user());
        });
        start();
        registry.get<business::PreferencesManager>().setPreference(data::Preferences::SYNC_ENABLED, std::int64_t{1});
        loop.runUntilIdle();
        signIn();
        if (!engine().syncEnabled() || engine().syncedOn() == platform::date::fromMs(0))
            std::abort();
    }
    ~Phone()
    {
        loop.runUntilIdle();
        userChange_.reset();
        usersMap_.reset();
        syncMap_.reset();
        wiring_.reset();
    }
    Phone(const Phone&) = delete;
    Phone& operator=(const Phone&) = delete;

    sync::SyncManager& engine() { return registry.get<sync::SyncManager>(); }
    sync::UserManager& users() { return registry.get<sync::UserManager>(); }
    std::string userId() { return users().user()->id().value_or(""); }

    // The account screen's sync button, until the sync has ended.
    void syncNow()
    {
        events::SyncingEvent request(events::SyncingEvent::START_MANUAL);
        app.dispatchEvent(request);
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
    std::int64_t calls() const
    {
        std::int64_t out = 0;
        for (const auto& request : service.requests())
            if (request.operation != "ping")
                ++out;
        return out;
    }

    // Declared first: it outlives everything that posts to it.
    platform::loop::BlockingRunLoop loop;
    test::LoopbackSyncService service{test::LoopbackSyncService::Connections::Reused};
    std::string account;
    platform::events::EventDispatcher app;
    platform::maps::InstanceRegistry registry;

private:
    // The user and its preferences, as the start-up loads them.
    void start()
    {
        registry.get<data::UserDAO>().getAll().addResponder([this](const data::Rows<model::User>& rows) {
            users().setUsers(rows.value_or(data::RowList<model::User>{}));
        });
        loop.runUntilIdle();
    }
    void signIn()
    {
        events::RegisteredUserEvent request(events::RegisteredUserEvent::SAVE);
        request.user = std::make_shared<model::User>(*users().user());
        request.user->setEmail(std::string(email));
        request.user->setPassword(std::string(password));
        app.dispatchEvent(request);
        loop.runUntilIdle();
    }

    std::unique_ptr<sync::testing::DeviceWiring> wiring_;
    std::unique_ptr<sync::SyncingEventMap> syncMap_;
    std::unique_ptr<sync::UsersEventMap> usersMap_;
    platform::events::Subscription userChange_;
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
    for (auto _ : state) {
        state.PauseTiming();
        auto phone = std::make_unique<Phone>();
        addPendingCreations(*phone);
        phone->service.clearRequests();
        // The pull that follows the last push is not part of the push.
        phone->service.script(test::ScriptedFault::serverError().on("pull"));
        state.ResumeTiming();

        phone->syncNow();

        state.PauseTiming();
        calls += phone->calls();
        if (phone->count("sync_log") != 0 ||
            static_cast<std::int64_t>(phone->service.recordIds(phone->account, "TASK").size()) != recordCount)
            state.SkipWithError("the log was not pushed whole");
        phone.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(PushTenThousandRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void PullTenThousandRecords(benchmark::State& state)
{
    std::int64_t calls = 0;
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
        state.ResumeTiming();

        phone->syncNow();

        state.PauseTiming();
        calls += phone->calls();
        if (phone->count("task") != recordCount || phone->engine().syncedOn() == before)
            state.SkipWithError("the pull did not complete");
        phone.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(PullTenThousandRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
