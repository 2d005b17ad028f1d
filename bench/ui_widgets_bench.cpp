// The small widgets at 320 DPI on the app's sheet and the phone style set: a counter of
// two half badges drawn, the bulk bar's move targets opened (the first time with its
// four rows made, measured and placed, and later times), and one frame of the
// slide-down strip's slide.
#include <QPointF>
#include <any>
#include <limits>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "components/raw/IconButton.h"
#include "events/PopupEvent.h"
#include "model/vos/Message.h"
#include "platform/ui/Stage.h"
#include "shell/ui/PopupManager.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/Counter.h"
#include "ui/renderers/MessageErrorRenderer.h"
#include "widgets/BulkEditBar.h"
#include "widgets/PopupContainer.h"
#include "widgets/SlidePopup.h"

namespace {

namespace ui = tivora::platform::ui;
using tivora::testing::ui::RawStyleSet;
using tivora::testing::ui::StageHarness;

constexpr double PREFERRED = std::numeric_limits<double>::quiet_NaN();

// The popup layer as the phone's map wires it.
struct PopupLayer
{
    explicit PopupLayer(ui::Stage& stage) : manager(stage)
    {
        opens =
            stage.application().listen(tivora::events::PopupEvent::OPEN, [this](tivora::platform::events::Event& e) {
                manager.open(tivora::platform::events::as<tivora::events::PopupEvent>(e));
            });
        closes =
            stage.application().listen(tivora::events::PopupEvent::CLOSE, [this](tivora::platform::events::Event& e) {
                manager.close(tivora::platform::events::as<tivora::events::PopupEvent>(e));
            });
    }

    tivora::shell::ui::PopupManager manager;
    tivora::platform::events::Subscription opens;
    tivora::platform::events::Subscription closes;
};

std::any optionField(const std::any& option, std::string_view name)
{
    const auto* label = std::any_cast<QString>(&option);
    return label && name == "label" ? std::any(*label) : std::any();
}

tivora::widgets::BulkEditBar* bulkBar(StageHarness& harness)
{
    auto* bar = harness.add(std::make_unique<tivora::widgets::BulkEditBar>());
    const double height = bar->getPreferredBoundsHeight();
    bar->setLayoutBoundsSize(harness.stage().stageWidth(), height);
    bar->setLayoutBoundsPosition(0, harness.stage().stageHeight() - height);
    bar->optionFields = &optionField;
    bar->moveOptions = {QString("Today"), QString("Next"), QString("Back Burner"), QString("Trash")};
    return bar;
}

QPointF middleOf(const ui::LightElement& element)
{
    return element.mapToScene(QPointF(element.getLayoutBoundsWidth() / 2, element.getLayoutBoundsHeight() / 2));
}

// A menu row's counters with both numbers: two half badges stretched and placed.
void BM_CounterDrawTwoHalves(benchmark::State& state)
{
    StageHarness harness(320);
    harness.components();
    auto* counter = harness.add(std::make_unique<tivora::ui::renderers::Counter>());
    std::uint32_t open = 5;
    for (auto _ : state) {
        counter->draw(open, 2, false);
        open = open == 5 ? 12 : 5;
        benchmark::DoNotOptimize(counter->alertBadge());
    }
}
BENCHMARK(BM_CounterDrawTwoHalves)->Unit(benchmark::kMicrosecond);

// The first tap on the move button of a new bar: the list and the panel made, four rows
// made, measured and placed above the button, and the first frame.
void BM_MoveTargetsFirstOpening(benchmark::State& state)
{
    StageHarness harness(320);
    RawStyleSet::registerAll(harness);
    PopupLayer layer(harness.stage());
    ui::PointerInput& pointer = harness.stage().pointer();
    for (auto _ : state) {
        state.PauseTiming();
        tivora::widgets::BulkEditBar* bar = bulkBar(harness);
        const QPointF move = middleOf(*bar->leftButton());
        state.ResumeTiming();
        pointer.press(move);
        pointer.release(move);
        harness.stage().frame();
        state.PauseTiming();
        benchmark::DoNotOptimize(bar->popup()->isOpen());
        bar->popup()->close();
        layer.manager.close(false);
        harness.stage().content().removeChild(bar);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MoveTargetsFirstOpening)->Unit(benchmark::kMicrosecond);

// A later opening of the same bar's move targets, with its frame.
void BM_MoveTargetsLaterOpening(benchmark::State& state)
{
    StageHarness harness(320);
    RawStyleSet::registerAll(harness);
    PopupLayer layer(harness.stage());
    tivora::widgets::BulkEditBar* bar = bulkBar(harness);
    const QPointF move = middleOf(*bar->leftButton());
    ui::PointerInput& pointer = harness.stage().pointer();
    pointer.press(move);
    pointer.release(move);
    for (auto _ : state) {
        state.PauseTiming();
        bar->popup()->close();
        layer.manager.close(false);
        state.ResumeTiming();
        pointer.press(move);
        pointer.release(move);
        harness.stage().frame();
    }
}
BENCHMARK(BM_MoveTargetsLaterOpening)->Unit(benchmark::kMicrosecond);

// One 16 ms frame of the strip sliding down with a cut message.
void BM_SlideDownFrame(benchmark::State& state)
{
    StageHarness harness(320);
    harness.components();
    auto made = std::make_unique<tivora::widgets::SlidePopup>();
    made->setStyleName("slidePopup");
    made->itemRenderer = [] { return std::make_unique<tivora::ui::renderers::MessageErrorRenderer>(); };
    auto* strip = harness.add(std::move(made));
    strip->setLayoutBoundsSize(harness.stage().stageWidth(), PREFERRED);
    auto message = std::make_shared<tivora::model::Message>(
        tivora::model::Message{"Synchronization error", "The service could not store the changes of this device"});
    strip->open(message);
    for (auto _ : state) {
        if (!strip->sliding()) {
            state.PauseTiming();
            if (strip->isOpen())
                strip->close();
            else
                strip->open();
            state.ResumeTiming();
        }
        harness.loop().advance(16);
        harness.stage().frame();
    }
}
BENCHMARK(BM_SlideDownFrame)->Unit(benchmark::kMicrosecond);

} // namespace
