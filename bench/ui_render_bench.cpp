// The display list drawing a task-list screen offscreen at 320 DPI, 640 x 960, and
// a click on one of its rows: hit test and dispatch.
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "support/ui/ListScreen.h"

namespace {

using tivora::testing::ui::ListScreen;
namespace ui = tivora::platform::ui;

struct Screen
{
    tivora::platform::loop::ManualRunLoop loop;
    tivora::platform::events::EventDispatcher application;
    ui::Stage stage{loop, application, QSize(640, 960), 320};

    Screen() { ListScreen::build(stage); }

    // One frame of the window: the frame's steps, then the whole screen painted.
    QImage frame()
    {
        loop.advance(16);
        stage.frame();
        return ui::renderToImage(stage, stage.size());
    }
};

void BM_ListScreenFrame(benchmark::State& state)
{
    Screen screen;
    screen.frame();
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.frame());
}
BENCHMARK(BM_ListScreenFrame)->Unit(benchmark::kMillisecond);

// The rows move a pixel a frame, as while scrolling: nothing drawn before is reused.
void BM_ListScreenScrollFrame(benchmark::State& state)
{
    Screen screen;
    ui::DisplayObject& rows = ListScreen::rows(screen.stage);
    double start = rows.y();
    int step = 0;
    for (auto _ : state) {
        rows.setY(start - (++step % 40));
        benchmark::DoNotOptimize(screen.frame());
    }
}
BENCHMARK(BM_ListScreenScrollFrame)->Unit(benchmark::kMillisecond);

void BM_ClickOnARow(benchmark::State& state)
{
    Screen screen;
    ui::DisplayObject& rows = ListScreen::rows(screen.stage);
    int clicks = 0;
    for (int i = 0; i < rows.numChildren(); ++i)
        rows.getChildAt(i)->addEventListener(ui::MouseEvent::CLICK,
                                             [&](tivora::platform::events::Event&) { ++clicks; });
    // The application dispatcher hears the bubbling events, as the event maps would.
    int heard = 0;
    screen.application.addEventListener(ui::MouseEvent::CLICK, [&](tivora::platform::events::Event&) { ++heard; });
    int row = 0;
    for (auto _ : state) {
        QPointF point = ListScreen::rowCentre(screen.stage, row);
        row = (row + 5) % ListScreen::ROWS;
        screen.stage.pointer().press(point);
        screen.stage.pointer().release(point);
    }
    if (clicks != heard || clicks != static_cast<int>(state.iterations()))
        state.SkipWithError("a click went astray");
}
BENCHMARK(BM_ClickOnARow)->Unit(benchmark::kMicrosecond);

} // namespace
