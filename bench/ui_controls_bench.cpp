// The raw controls on a real stage at 160 DPI with the phone style set registered: a
// step of the month calendar, from the arrow's tap to the grid of 37 cells redrawn and
// laid out, and a raw button's press to its pressed look.
#include <QPointF>
#include <limits>
#include <memory>

#include <benchmark/benchmark.h>

#include "components/raw/Button.h"
#include "components/raw/Calendar.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Stage.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace {

namespace raw = tivora::components::raw;
using tivora::testing::ui::RawStyleSet;
using tivora::testing::ui::StageHarness;

constexpr double PREFERRED = std::numeric_limits<double>::quiet_NaN();

QPointF middleOf(const tivora::platform::ui::LightElement& element)
{
    return element.mapToScene(QPointF(element.getLayoutBoundsWidth() / 2, element.getLayoutBoundsHeight() / 2));
}

// A tap on the next-month arrow: the month after, its 37 cells labelled, flagged and
// validated, the grid and the calendar sized to its rows.
void BM_CalendarMonthStep(benchmark::State& state)
{
    StageHarness harness(160);
    RawStyleSet::registerAll(harness);
    harness.loop().setWallClock(tivora::platform::date::fromLocalFields({2026, 3, 10, 12, 0, 0, 0}));
    auto* calendar = harness.add(std::make_unique<raw::Calendar>());
    calendar->setLayoutBoundsSize(harness.stage().stageWidth(), PREFERRED);
    calendar->setSelectedDate(tivora::platform::date::fromLocalFields({2026, 3, 20, 0, 0, 0, 0}));
    const QPointF arrow = middleOf(*calendar->nextMonthBtn());
    tivora::platform::ui::PointerInput& pointer = harness.stage().pointer();
    for (auto _ : state) {
        pointer.press(arrow);
        pointer.release(arrow);
        benchmark::DoNotOptimize(calendar->getLayoutBoundsHeight());
    }
}
BENCHMARK(BM_CalendarMonthStep)->Unit(benchmark::kMicrosecond);

// A press on a raw button with a label: the state written into the shared style
// object, the pressed picture shown and laid out. The lift is not counted.
void BM_RawButtonPress(benchmark::State& state)
{
    StageHarness harness(160);
    RawStyleSet::registerAll(harness);
    auto* button = harness.add(std::make_unique<raw::Button>("blackButton"));
    button->setLabel("Edit");
    button->setLayoutBoundsPosition(20, 20);
    button->setLayoutBoundsSize(80, PREFERRED);
    const QPointF at = middleOf(*button);
    tivora::platform::ui::PointerInput& pointer = harness.stage().pointer();
    for (auto _ : state) {
        pointer.press(at);
        benchmark::DoNotOptimize(button->currentSkin());
        state.PauseTiming();
        pointer.release(at);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawButtonPress)->Unit(benchmark::kMicrosecond);

} // namespace
