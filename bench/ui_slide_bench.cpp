// The app's top view stack on a real stage at 320 DPI, 640 x 960, offscreen, holding
// list screens of 12 rows: a frame of a slide between two of them, painted; a
// selection up to the frame that starts its slide; and a pre-render step that builds
// a hidden screen.
#include <QImage>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/PhoneStage.h"
#include "layouts/SmartSlideLayout.h"
#include "layouts/ViewStack.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/LayoutManager.h"
#include "support/ui/ListView.h"

namespace {

namespace ui = tivora::platform::ui;
using tivora::layouts::SmartSlideLayout;
using tivora::layouts::ViewStack;
using tivora::testing::ui::ListScreen;
using tivora::testing::ui::ListView;

std::unique_ptr<ViewStack> stackOfLists(int views)
{
    auto stack = std::make_unique<ViewStack>();
    stack->setName("main");
    stack->setLayout(std::make_unique<SmartSlideLayout>());
    std::vector<std::unique_ptr<ui::LightElement>> lists;
    for (int i = 0; i < views; ++i)
        lists.push_back(std::make_unique<ListView>(
            "list" + std::to_string(i),
            ListScreen::Look{i % 2 ? "Today" : "Inbox", i % 2 ? 0x2F855Au : 0x3A6EA5u, i % 2 ? 0x22643Fu : 0x22497Eu}));
    stack->setElements(std::move(lists));
    stack->setWidth(640);
    stack->setHeight(960);
    return stack;
}

// The phone stage with the stack on it.
struct Screen : tivora::bench::PhoneStage
{
    ViewStack* stack = nullptr;

    void show(std::unique_ptr<ViewStack> shown)
    {
        stack = stage.content().addChild(std::move(shown));
        validate();
    }
    SmartSlideLayout& layout() { return static_cast<SmartSlideLayout&>(*stack->layout()); }
    // One frame of the window: time moves on, the frame's steps run.
    void frame()
    {
        loop.advance(16);
        stage.frame();
    }
    QImage paint() { return ui::renderToImage(stage, stage.size()); }
    void finishSlide()
    {
        while (layout().tweening())
            frame();
    }
    // The other of the first two screens, slid in up to the frame its tweens start.
    void selectOther()
    {
        stack->setSelectedIndex(1 - stack->selectedIndex());
        frame();
        frame();
    }
};

// Each frame of a slide between two built screens: the tweens' step and the whole
// stage painted, each screen drawn from its cached picture.
void BM_SlideFrame(benchmark::State& state)
{
    Screen screen;
    screen.show(stackOfLists(2));
    for (int i = 0; i < 2; ++i) {
        screen.selectOther();
        screen.finishSlide();
    }
    for (auto _ : state) {
        if (!screen.layout().tweening()) {
            state.PauseTiming();
            screen.selectOther();
            state.ResumeTiming();
        }
        screen.frame();
        benchmark::DoNotOptimize(screen.paint());
    }
}
BENCHMARK(BM_SlideFrame)->Unit(benchmark::kMillisecond);

// A selection of a built screen up to the frame that starts its slide: the property
// pass, the layout's pass, the frame it waits and the start of both tweens.
void BM_SelectionToFirstSlideFrame(benchmark::State& state)
{
    Screen screen;
    screen.show(stackOfLists(2));
    screen.selectOther();
    screen.finishSlide();
    for (auto _ : state) {
        screen.selectOther();
        state.PauseTiming();
        screen.finishSlide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectionToFirstSlideFrame)->Unit(benchmark::kMicrosecond);

// One pre-render step: a hidden 12-row screen added to the stack, sized and validated.
void BM_PrerenderStep(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state) {
        state.PauseTiming();
        if (screen.stack)
            screen.stage.content().removeChild(screen.stack);
        screen.show(stackOfLists(2));
        ui::LightElement& hidden = *screen.stack->elements()[1];
        state.ResumeTiming();
        screen.stack->preRenderChild(hidden);
    }
}
BENCHMARK(BM_PrerenderStep)->Unit(benchmark::kMillisecond);

} // namespace
