// Touch scrolling of a task list at 320 DPI, 640 x 960, offscreen: a framework list of
// 200 task rows, each kept as one picture (background, two texts, a mark), in its touch
// scroller. One frame of a throw (the positions written, the screen rendered into the
// picture), one drag move (the sample, the drag step, the screen rendered), and the
// throw path of one release alone. Allocations are counted, except under the address
// sanitizer, whose own allocator they would replace.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "platform/tween/ThrowMotion.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/Scroller.h"
#include "support/ui/Finger.h"
#include "support/ui/ScrollerScreen.h"
#include "support/ui/StageHarness.h"

#if defined(__SANITIZE_ADDRESS__)
#define TIVORA_COUNT_ALLOCATIONS 0
#else
#define TIVORA_COUNT_ALLOCATIONS 1
namespace {
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete[](void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}
#endif

namespace {

namespace ui = tivora::platform::ui;
using tivora::testing::ui::Finger;
using tivora::testing::ui::ScrollerScreen;
using tivora::testing::ui::StageHarness;

long allocationCount()
{
#if TIVORA_COUNT_ALLOCATIONS
    return allocations.load(std::memory_order_relaxed);
#else
    return 0;
#endif
}

// The phone's screen with the list, and the picture the window would paint into.
struct Screen
{
    StageHarness harness{320, QSize(640, 960)};
    ScrollerScreen::Parts parts = ScrollerScreen::build(harness);
    QImage image{harness.stage().size(), QImage::Format_ARGB32_Premultiplied};

    void render()
    {
        ui::Stage& stage = harness.stage();
        image.fill(stage.color());
        QPainter painter(&image);
        painter.setRenderHints(stage.renderHints());
        stage.scene().render(&painter, QRectF(QPointF(), QSizeF(image.size())),
                             QRectF(QPointF(), QSizeF(image.size())));
    }
    double position() const { return parts.scroller->viewport()->verticalScrollPosition(); }
};

void BM_ThrowFrame(benchmark::State& state)
{
    Screen screen;
    ScrollerScreen::flick(screen.harness, screen.parts);
    for (auto _ : state) {
        if (!screen.parts.scroller->isMotionPlaying()) {
            state.PauseTiming();
            // Back near the top, and thrown again.
            screen.parts.scroller->setVerticalScrollPosition(0);
            ScrollerScreen::flick(screen.harness, screen.parts);
            state.ResumeTiming();
        }
        screen.harness.advanceFrames(1);
        screen.render();
        benchmark::DoNotOptimize(screen.image.constBits());
    }
}
BENCHMARK(BM_ThrowFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The finger goes up and down by 12 pixels, 10 ms apart, after the drag has started.
void BM_DragMove(benchmark::State& state)
{
    Screen screen;
    screen.parts.scroller->setVerticalScrollPosition(2000);
    Finger finger(screen.harness);
    QPointF middle(320, 600);
    finger.press(middle);
    finger.moveBy({0, -12}, 3);
    if (!screen.parts.scroller->touchScrollHelper()->isScrolling())
        state.SkipWithError("the drag did not start");
    double step = 12;
    long allocated = 0;
    long moves = 0;
    for (auto _ : state) {
        step = -step;
        long before = allocationCount();
        finger.moveTo(finger.at() + QPointF(0, step));
        allocated += allocationCount() - before;
        ++moves;
        screen.render();
        benchmark::DoNotOptimize(screen.image.constBits());
    }
    finger.release(finger.at(), 200);
    state.counters["allocations_per_move"] = static_cast<double>(allocated) / static_cast<double>(moves);
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The drag step alone, as the helper calls it for each move: no allocation.
void BM_DragStep(benchmark::State& state)
{
    Screen screen;
    screen.parts.scroller->setVerticalScrollPosition(2000);
    Finger finger(screen.harness);
    finger.press({320, 600});
    finger.moveBy({0, -12}, 3);
    double offset = 0;
    long before = allocationCount();
    for (auto _ : state) {
        offset = offset == 0 ? 12 : 0;
        screen.parts.scroller->performDrag(0, offset);
    }
    state.counters["allocations_per_step"] =
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations());
    finger.release(finger.at(), 200);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kNanosecond);

// A throw at the 320 DPI cap from near the bottom: the cut at the end, the run past
// it and the return.
void BM_ThrowPath(benchmark::State& state)
{
    using tivora::platform::tween::ThrowMotion;
    double time = ThrowMotion::calculateThrowEffectTime(0, -3.2, false, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ThrowMotion::createThrowMotionPath("verticalScrollPosition", -3.2, 7000, 0, 8640, time, 96));
}
BENCHMARK(BM_ThrowPath)->Unit(benchmark::kMicrosecond);

} // namespace
