// The main road through the tasks manager on a database of 10,000 tasks with the Today,
// Next and Inbox lists loaded: a quick add in Today (the insert through the store,
// taskAdded, the list updates and every counter request it makes, answered), and a bulk
// move of 100 tasks (the preparer, the one save of all of them, the follower, and every
// counter request the follower makes, answered). The requests go through the shell's
// tasks map to the real stores, and the change results through change capture. Each
// iteration runs until nothing is left to do.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "data/SQLService.h"
#include "data/Stats.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "events/BulkEditEvent.h"
#include "events/ChangeLogEvent.h"
#include "events/TaskEvent.h"
#include "maps/NavigationEventMap.h"
#include "maps/TasksEventMap.h"
#include "model/constants/DatabaseSetup.h"
#include "navigators/MapDescriptor.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/maps/InstanceRegistry.h"
#include "platform/sql/ScriptDatabase.h"
#include "shell/CSSEmbeddedAsset.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"
#include "support/RecordedNotices.h"
#include "support/TemporaryFolder.h"
#include "sync/SyncManager.h"

namespace {

using namespace tivora;
using business::TasksManager;

constexpr int taskCount = 10'000;
constexpr int movedCount = 100;

// 10,000 tasks of user u1, a fifth each in the Inbox, marked for today, in Next,
// scheduled on one of the coming 30 days, and done and archived; every seventh in one
// of 50 projects, every eleventh with two of 100 tags.
std::string fillScript()
{
    const auto today = platform::date::toMs(platform::date::todayDayValue());
    const auto now = platform::date::toMs(platform::date::now());
    constexpr std::int64_t dayMs = 86'400'000;
    return fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 49) "
        "INSERT INTO project (id, name, userId) SELECT 'p' || i, 'Project ' || i, 'u1' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
        "INSERT INTO tag (id, name, userId) SELECT 'g' || i, 'tag ' || i, 'u1' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {count} - 1) "
        "INSERT INTO task (id, title, description, priority, isProcessed, isToday, scheduleDate, isDone, doneOn, "
        "isArchived, projectId, tags, userId, version, lastModifiedOn, createdOn) "
        "SELECT 't' || i, 'Task number ' || i, 'Notes of task ' || i, i + 1, i % 5 <> 0, i % 5 = 1, "
        "CASE WHEN i % 5 = 3 THEN {today} + (1 + i % 30) * {day} END, i % 5 = 4, "
        "CASE WHEN i % 5 = 4 THEN {now} - {day} END, i % 5 = 4, "
        "CASE WHEN i % 7 = 0 THEN 'p' || (i % 50) END, "
        "CASE WHEN i % 11 = 0 THEN 'g' || (i % 100) || ',g' || ((i + 1) % 100) END, "
        "'u1', 'v' || i, {now} - {day}, {now} - 2 * {day} FROM n;"
        "INSERT INTO task_tag (taskId, tagId) SELECT id, substr(tags, 1, instr(tags, ',') - 1) FROM task "
        "WHERE tags IS NOT NULL;"
        "INSERT INTO task_tag (taskId, tagId) SELECT id, substr(tags, instr(tags, ',') + 1) FROM task "
        "WHERE tags IS NOT NULL;",
        fmt::arg("count", taskCount), fmt::arg("today", today), fmt::arg("now", now), fmt::arg("day", dayMs));
}

// The database, the stores, the managers and the tasks map, with Today, Next and Inbox
// loaded.
class Road
{
public:
    Road()
    {
        const auto file = folder_.path() / "tivora.db";
        if (platform::sql::writeDatabaseFromScript(
                file, std::string(model::DatabaseSetup::blueprintSql()) + fillScript(), 4096))
            std::abort();
        service_ = std::make_unique<data::SQLService>(loop, file);
        registry.put(std::make_shared<data::TaskDAO>(*service_));
        registry.put(std::make_shared<data::TasksGateway>(*service_));
        registry.put(std::make_shared<data::Stats>(*service_));
        registry.put(std::make_shared<business::TagsManager>(app));
        registry.put(std::make_shared<shell::GlobalStateManager>(app, loop));
        registry.put(std::make_shared<TasksManager>(app));
        registry.put(std::make_shared<navigators::MapDescriptor>());
        registry.put(std::make_shared<shell::CSSEmbeddedAsset>());
        registry.put(std::make_shared<shell::NavigationManager>(app, registry.get<shell::CSSEmbeddedAsset>()));
        registry.put(std::make_shared<sync::SyncManager>(app, loop, sync::ServiceMonitorFactory{}));
        registry.put<shell::Notices>(notices);
        auto user = std::make_shared<model::User>();
        user->setId("u1");
        registry.get<shell::GlobalStateManager>().setCurrentUser(user);
        manager().setUser(user);
        navigation = std::make_unique<maps::NavigationEventMap>(app, registry);
        map = std::make_unique<maps::TasksEventMap>(app, registry);
        records = app.listen(events::ChangeLogEvent::ADD, [this](platform::events::Event&) { ++logged; });

        manager().todayTasks();
        manager().nextTasks();
        manager().inboxTasks();
        loop.runUntilIdle();
        if (!manager().todayTasks() || !manager().nextTasks() || !manager().inboxTasks())
            std::abort();
    }
    ~Road()
    {
        map.reset();
        navigation.reset();
        service_.reset();
    }

    TasksManager& manager() { return registry.get<TasksManager>(); }

    platform::loop::BlockingRunLoop loop;
    platform::events::EventDispatcher app;
    platform::maps::InstanceRegistry registry;
    std::unique_ptr<maps::NavigationEventMap> navigation;
    std::unique_ptr<maps::TasksEventMap> map;
    std::shared_ptr<test::RecordedNotices> notices = std::make_shared<test::RecordedNotices>();
    // The change-log records change capture sent.
    std::size_t logged = 0;
    platform::events::Subscription records;

private:
    test::TemporaryFolder folder_;
    std::unique_ptr<data::SQLService> service_;
};

// A title typed into Today's quick-add bar, through to the answered counters.
void QuickAddInToday(benchmark::State& state)
{
    Road road;
    auto today = road.manager().todayTasks();
    int added = 0;
    TasksManager::TaskPtr task;
    auto& menu = road.registry.get<shell::NavigationManager>();
    const std::size_t answeredBefore = menu.answerCount();
    for (auto _ : state) {
        task = today->createTask();
        task->setTitle(fmt::format("Quick task {}", added++));
        events::TaskEvent add(events::TaskEvent::ADD, task);
        road.app.dispatchEvent(add);
        road.loop.runUntilIdle();
    }
    if (!task || road.notices->shown.empty() || road.notices->shown.back() != "Task added to Today" ||
        !today->contains(task))
        state.SkipWithError("the task did not reach Today");
    state.counters["counters asked per add"] =
        static_cast<double>(menu.answerCount() - answeredBefore) / static_cast<double>(std::max(added, 1));
}
BENCHMARK(QuickAddInToday)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// 100 tasks of Next moved to Today, then back, in turn.
void BulkMoveOf100(benchmark::State& state)
{
    Road road;
    auto next = road.manager().nextTasks();
    std::vector<TasksManager::TaskPtr> batch(next->items().begin(), next->items().begin() + movedCount);
    bool toToday = true;
    for (auto _ : state) {
        events::BulkEditEvent move(events::BulkEditEvent::MOVE);
        move.items = batch;
        move.moveTo = std::make_shared<ui::Section>(std::string(toToday ? "today" : "next"));
        road.app.dispatchEvent(move);
        road.loop.runUntilIdle();
        toToday = !toToday;
    }
    if (road.logged < movedCount)
        state.SkipWithError("the move was not followed");
}
BENCHMARK(BulkMoveOf100)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
