// The task lists' cells at 320 DPI on the app's sheet: a Future day cell's count
// changing while it shows, its badge redrawn and the cell laid out again.
#include <any>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/PhoneStage.h"
#include "ui/model/FutureDate.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"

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

} // namespace
