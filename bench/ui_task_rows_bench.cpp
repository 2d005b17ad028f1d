// The task lists' cells and rows at 320 DPI on the app's sheet: a Future day cell's
// count changing while it shows, its badge redrawn and the cell laid out again; a list
// of 50 rows entering edit mode, every row's forced swap and one frame of each run; a
// phone row with every detail shown again and laid out.
#include <any>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/PhoneStage.h"
#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "ui/model/FutureDate.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"
#include "ui/views/taskList/renderers/RendererTweener.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"
#include "ui/views/taskList/renderers/TaskSimpleRenderer.h"

namespace {

using tivora::ui::FutureDate;
using tivora::ui::views::FutureRenderer;

void BM_FutureCellCountChange(benchmark::State& state)
{
    tivora::bench::PhoneStage phone;
    auto day = std::make_shared<FutureDate>(FutureDate::TODAY, tivora::platform::date::TimePoint{}, "TODAY");
    day->setCount(1);
    auto* cell = phone.stage.content().addChild(std::make_unique<FutureRenderer>());
    cell->setData(std::any(day));
    cell->setLabel("TODAY");
    cell->setLayoutBoundsSize(cell->getPreferredBoundsWidth(), cell->getPreferredBoundsHeight());
    int count = 1;
    for (auto _ : state) {
        count = count % 120 + 1;
        day->setCount(count);
    }
    benchmark::DoNotOptimize(cell->counter());
}
BENCHMARK(BM_FutureCellCountChange)->Unit(benchmark::kMicrosecond);

void BM_EnterEditModeFiftyRows(benchmark::State& state)
{
    tivora::bench::PhoneStage phone;
    tivora::ui::views::RendererTweener tweener(phone.stage.tweens());
    std::vector<std::shared_ptr<tivora::model::Task>> tasks;
    for (int i = 0; i < 50; ++i) {
        auto task = std::make_shared<tivora::model::Task>();
        task->setTitle("Task number " + std::to_string(i) + " of the list");
        task->setDescription(i % 3 == 0 ? "notes" : "");
        auto* row = phone.stage.content().addChild(
            std::make_unique<tivora::ui::views::TaskSimpleRenderer>(tweener, phone.loop));
        row->setY(88.0 * i);
        row->setData(std::any(task));
        row->setLayoutBoundsSize(640, row->getPreferredBoundsHeight());
        tasks.push_back(std::move(task));
    }
    for (auto _ : state) {
        for (auto& task : tasks)
            task->setEditable(true);
        phone.loop.advance(16);
        phone.stage.frame();
        state.PauseTiming();
        // Back out of edit mode and to the end of every run, untimed.
        for (auto& task : tasks)
            task->setEditable(false);
        for (int frame = 0; frame < 130; ++frame) {
            phone.loop.advance(16);
            phone.stage.frame();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EnterEditModeFiftyRows)->Unit(benchmark::kMicrosecond);

void BM_NarrowRowSetValues(benchmark::State& state)
{
    tivora::bench::PhoneStage phone;
    tivora::ui::views::RendererTweener tweener(phone.stage.tweens());
    auto task = std::make_shared<tivora::model::Task>();
    task->setTitle("Prepare the quarterly report for the board meeting");
    task->setDescription("Numbers from finance");
    task->setProjectName("Work projects of the second half");
    task->setAssignedName("Maria Lindqvist");
    task->setAssignedOn(phone.loop.now() - std::chrono::hours(30));
    task->setFlag(2);
    task->setRecurringTaskId("rule");
    task->setLocalDueDate(
        tivora::platform::date::addDays(tivora::platform::date::startOfLocalDay(phone.loop.now()), -1));
    auto* row =
        phone.stage.content().addChild(std::make_unique<tivora::ui::views::TaskRendererNarrow>(tweener, phone.loop));
    row->setData(std::any(task));
    row->setLayoutBoundsSize(640, row->getPreferredBoundsHeight());
    int round = 0;
    for (auto _ : state) {
        // A change of a shown value: the row shows every value again and lays out.
        task->setTitle(++round % 2 ? "Prepare the quarterly report for the board meeting"
                                   : "Prepare the quarterly report for the board");
    }
    benchmark::DoNotOptimize(row->textField());
}
BENCHMARK(BM_NarrowRowSetValues)->Unit(benchmark::kMicrosecond);

} // namespace
