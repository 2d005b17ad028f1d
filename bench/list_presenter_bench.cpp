// The Today screen's presenter on a database of 10,000 tasks, 500 of them in Today with
// flags, energies, estimates, contexts and due dates spread over them: setting its list
// (the seven option lists rebuilt and the view refreshed), choosing a flag (a new view
// of the 500 tasks filtered), and a quick add up to its dispatched request. The app is
// the real one on a real database file; the list is the tasks manager's own.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/Application.h"
#include "bench/FilledInstallation.h"
#include "business/TasksManager.h"
#include "events/TaskEvent.h"
#include "platform/date/Clock.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/runtime/Runtime.h"
#include "support/RecordedNotices.h"
#include "support/TemporaryFolder.h"
#include "ui/views/taskList/today/TodayListMainPresenter.h"

namespace {

using namespace tivora;

constexpr int taskCount = 10'000;

// Every twentieth task marked for today, with values spread over those 500; the others
// in the Inbox, Next and the archives, without due dates.
std::string fillScript()
{
    const auto now = platform::date::toMs(platform::date::now());
    constexpr std::int64_t dayMs = 86'400'000;
    return fmt::format(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29) "
        "INSERT INTO context (id, name) SELECT 'c' || i, 'Context ' || i FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {count} - 1) "
        "INSERT INTO task (id, title, priority, isProcessed, isToday, isDone, isArchived, flag, energy, time, "
        "customTime, contextId, dueDate, version, lastModifiedOn, createdOn) "
        "SELECT 't' || i, 'Task number ' || i, i + 1, i % 4 <> 0, i % 20 = 1, i % 4 = 3, i % 4 = 3, (i / 20) % 4, "
        "(i / 20) % 4, CASE WHEN (i / 20) % 7 = 0 THEN 4 ELSE (i / 20) % 4 END, "
        "CASE WHEN (i / 20) % 7 = 0 THEN 15 * (1 + (i / 20) % 9) ELSE 0 END, 'c' || ((i / 20) % 30), "
        "CASE WHEN i % 20 = 1 AND (i / 20) % 3 = 0 THEN {now} + ((i / 20) % 40 - 5) * {day} END, 'v' || i, {now}, "
        "{now} "
        "FROM n;",
        fmt::arg("count", taskCount), fmt::arg("now", now), fmt::arg("day", dayMs));
}

// The app started on the filled database, with Today loaded.
class Fixture
{
public:
    Fixture()
        : runtime_({folder_.path() / "app", folder_.path() / "storage", folder_.path() / "home", std::string("Linux"),
                    std::string("6.1.0"), 160})
    {
        bench::writeFilledInstallation(folder_.path(), fillScript());
        app::ApplicationSettings settings;
        settings.syncUrl = "http://127.0.0.1:9/";
        settings.passwordKey = "000102030405060708090a0b0c0d0e0f";
        app_ = std::make_unique<app::Application>(runtime_, loop, std::move(settings),
                                                  std::make_shared<test::RecordedNotices>());
        if (const auto& error = app_->start().error) {
            std::fprintf(stderr, "The app did not start: %s\n", error->message.c_str());
            std::abort();
        }
        loop.runUntilIdle();
        app_->get<business::TasksManager>().todayTasks();
        loop.runUntilIdle();
        today = app_->get<business::TasksManager>().todayTasks();
        if (!today || today->length() != taskCount / 20) {
            std::fprintf(stderr, "Today holds %zu tasks, not %d\n", today ? today->length() : 0, taskCount / 20);
            std::abort();
        }
    }

    platform::events::EventDispatcher& dispatcher() { return app_->dispatcher(); }

    platform::loop::BlockingRunLoop loop;
    std::shared_ptr<model::TaskList> today;

private:
    test::TemporaryFolder folder_;
    platform::runtime::Runtime runtime_;
    std::unique_ptr<app::Application> app_;
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void BM_SetTasks(benchmark::State& state)
{
    auto& f = fixture();
    ui::views::TodayListMainPresenter presenter(f.dispatcher());
    for (auto _ : state) {
        presenter.setTasks(f.today);
        benchmark::DoNotOptimize(presenter.tasks());
    }
    state.counters["flags"] = static_cast<double>(presenter.flags()->length());
}
BENCHMARK(BM_SetTasks)->Unit(benchmark::kMicrosecond);

void BM_ChooseFlag(benchmark::State& state)
{
    auto& f = fixture();
    ui::views::TodayListMainPresenter presenter(f.dispatcher());
    presenter.setTasks(f.today);
    const auto blue = presenter.flags()->getItemAt(1);
    for (auto _ : state) {
        presenter.filterByFlag(blue);
        benchmark::DoNotOptimize(presenter.tasks());
    }
    state.counters["shown"] = static_cast<double>(presenter.tasks()->length());
    presenter.resetFilters();
}
BENCHMARK(BM_ChooseFlag)->Unit(benchmark::kMicrosecond);

// Up to the request on the dispatcher; the maps that store the task are not on it.
void BM_QuickAdd(benchmark::State& state)
{
    auto& f = fixture();
    platform::events::EventDispatcher screen;
    ui::views::TodayListMainPresenter presenter(screen);
    presenter.setTasks(f.today);
    std::size_t heard = 0;
    auto counting = screen.listen(events::TaskEvent::ADD, [&heard](platform::events::Event&) { ++heard; });
    for (auto _ : state)
        presenter.addTask("  Buy milk ");
    if (heard != static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a quick add was not sent");
}
BENCHMARK(BM_QuickAdd)->Unit(benchmark::kMicrosecond);

} // namespace
