// The duration wheels and the day strip, offscreen on a real stage. A frame of a throw
// of the 91 days wheel at 320 DPI (the frame's motion step and the block moved, not
// the painting); a layout pass of a strip of 8 visible cells after a position write,
// once moving less than a cell (nothing bound again) and once crossing a cell's edge
// (every cell bound again), with the cells made counted; and the making of a phone
// duration picker on the stage, up to its first frame.
#include <QPointF>
#include <QSize>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/ui/Stage.h"
#include "support/ui/DayCell.h"
#include "support/ui/StageHarness.h"
#include "support/ui/TimePickerScreen.h"
#include "ui/model/FutureDate.h"
#include "ui/model/FutureDatesList.h"
#include "widgets/HorizontalInfinityList.h"
#include "widgets/IndexedItems.h"
#include "widgets/TimePickerMobile.h"
#include "widgets/Wheel.h"
#include "widgets/scroll/SparkScroller.h"

namespace {

using tivora::testing::ui::DayCell;
using tivora::testing::ui::StageHarness;
using tivora::testing::ui::TimePickerScreen;
using tivora::ui::FutureDate;
using tivora::ui::FutureDatesList;

void BM_DaysWheelThrowFrame(benchmark::State& state)
{
    StageHarness harness(320, QSize(640, 960));
    TimePickerScreen::Parts parts = TimePickerScreen::build(harness, 0);
    tivora::widgets::SparkScroller& scroller = *parts.picker->days()->scroller();
    TimePickerScreen::flick(harness, parts);
    for (auto _ : state) {
        if (!scroller.isMotionPlaying()) {
            state.PauseTiming();
            parts.picker->days()->setVerticalScrollPosition(0);
            TimePickerScreen::flick(harness, parts);
            state.ResumeTiming();
        }
        harness.advanceFrames(1);
    }
}
BENCHMARK(BM_DaysWheelThrowFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

std::optional<QString> dayLabel(const std::shared_ptr<FutureDate>& day, std::string_view name)
{
    if (name != "label")
        return std::nullopt;
    return QString::fromStdString(day->label());
}

// 620 wide at 160 DPI with cells of 80: 8 cells at every position of the range used.
void stripPass(benchmark::State& state, double from, double to)
{
    StageHarness harness(160, QSize(640, 480));
    harness.components();
    const tivora::platform::date::TimePoint now = tivora::platform::date::now();
    auto days = std::make_shared<FutureDatesList>(
        std::vector<std::shared_ptr<FutureDate>>{FutureDate::makePast(now), FutureDate::makeToday(now)});
    auto made = std::make_unique<tivora::widgets::HorizontalInfinityList>();
    made->setItemRenderer([] { return std::make_unique<DayCell>(); });
    made->setDataProvider(tivora::widgets::IndexedItems::of(days, dayLabel));
    made->setWidth(620);
    made->setHeight(48);
    tivora::widgets::HorizontalInfinityList* strip = harness.add(std::move(made));
    harness.advanceFrames(2);
    strip->setHorizontalScrollPosition(from);
    strip->setHorizontalScrollPosition(to);
    const std::size_t cells = strip->cellsMade();
    bool there = false;
    for (auto _ : state) {
        there = !there;
        strip->setHorizontalScrollPosition(there ? to : from);
    }
    state.counters["cells_visible"] = static_cast<double>(strip->cellsInUse().size());
    state.counters["cells_made_after_first"] = static_cast<double>(strip->cellsMade() - cells);
}

void BM_StripPassWithoutBinding(benchmark::State& state)
{
    stripPass(state, 5, 15);
}
BENCHMARK(BM_StripPassWithoutBinding)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_StripPassBindingEveryCell(benchmark::State& state)
{
    stripPass(state, 5, 85);
}
BENCHMARK(BM_StripPassBindingEveryCell)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CreateTimePickerMobile(benchmark::State& state)
{
    StageHarness harness(320, QSize(640, 960));
    harness.components();
    for (auto _ : state) {
        auto picker = std::make_unique<tivora::widgets::TimePickerMobile>();
        picker->setSelectedTime(1590);
        picker->setWidth(640);
        tivora::widgets::TimePickerMobile* made = harness.add(std::move(picker));
        harness.advanceFrames(1);
        benchmark::DoNotOptimize(made->days()->rowStep());
        state.PauseTiming();
        harness.stage().content().removeChild(made);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateTimePickerMobile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
