// The component framework on a real stage with the app's style sheet: a list's
// validation after one of its items is replaced, rebuilding the style chains of a
// tree of components, and reading a style. And the app's light components on it:
// repainting scale-9 backgrounds, cutting a title short, and showing a notice.
#include <QString>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/PhoneStage.h"
#include "components/NotificationHelper.h"
#include "components/SuccessNotice.h"
#include "core/TextUtil.h"
#include "core/TileBitmap.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/components/List.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "support/ui/PopupStandIn.h"

namespace {

namespace ui = tivora::platform::ui;
using tivora::platform::collections::ObservableList;

using Screen = tivora::bench::PhoneStage;

// A list of 50 label rows, one item replaced: the row's new text, then the
// validation that measures and lays out what changed.
void BM_ListReplaceOneItem(benchmark::State& state)
{
    Screen screen;
    std::vector<QString> titles;
    for (int i = 0; i < 50; ++i)
        titles.push_back(QString("Task number %1 of the long list").arg(i + 1));
    auto items = std::make_shared<ObservableList<QString>>(titles);
    auto list = std::make_unique<ui::List>();
    list->setDataProvider(ui::ItemList::of(items));
    list->setLayoutBoundsSize(640, 960);
    screen.stage.content().addChild(std::move(list));
    screen.validate();
    int step = 0;
    for (auto _ : state) {
        ++step;
        items->setItemAt(QString("Replaced task %1").arg(step), static_cast<std::size_t>(step % 50));
        screen.validate();
    }
}
BENCHMARK(BM_ListReplaceOneItem)->Unit(benchmark::kMicrosecond);

// A tree of 200 components: a group of 40 groups of four.
void BM_RegenerateStyleCache200(benchmark::State& state)
{
    Screen screen;
    auto root = std::make_unique<ui::LayoutGroup>();
    root->setLayout(std::make_unique<ui::VerticalLayout>());
    for (int i = 0; i < 40; ++i) {
        auto group = std::make_unique<ui::LayoutGroup>();
        group->setStyleName(std::string("row"));
        for (int j = 0; j < 4; ++j)
            group->addElement(std::make_unique<ui::UIComponent>());
        root->addElement(std::move(group));
    }
    ui::LayoutGroup* tree = screen.stage.content().addChild(std::move(root));
    screen.validate();
    for (auto _ : state)
        tree->regenerateStyleCache(true);
}
BENCHMARK(BM_RegenerateStyleCache200)->Unit(benchmark::kMicrosecond);

// Reading a style of a component whose chain is built: one that only the sheet sets,
// and one it inherits.
void BM_GetStyle(benchmark::State& state)
{
    Screen screen;
    auto* list = screen.stage.content().addChild(std::make_unique<ui::List>());
    const char* names[] = {"borderColor", "fontSize"};
    const char* name = names[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(list->getStyle(name));
}
BENCHMARK(BM_GetStyle)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// A picture of that size whose pixels all differ a little, as drawn art does.
std::shared_ptr<ui::BitmapData> artOf(int width, int height)
{
    auto picture = std::make_shared<ui::BitmapData>(width, height, true, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture->setPixel32(x, y, 0xFF000000 | static_cast<QRgb>((x * 7) << 16 | (y * 3) << 8 | (x + y)));
    return picture;
}

// Repaints of a background at 320 DPI, each at a new size, as a resize gives them: a
// top bar's 8-pixel picture tiled over 640 x 110 ([-1, -1, -1, -1]), and a panel row
// cut into nine over 600 x 142, its middle 8 pixels wide.
void BM_TileBitmapRepaint(benchmark::State& state)
{
    bool nineSlice = state.range(0) == 1;
    int width = nineSlice ? 600 : 640;
    int height = nineSlice ? 142 : 110;
    tivora::core::TileBitmap bitmap(nineSlice ? artOf(48, 142) : artOf(8, 110),
                                    nineSlice ? std::vector<int>{20, 20, 28, 122} : std::vector<int>{-1, -1, -1, -1});
    int step = 0;
    for (auto _ : state) {
        bitmap.setLayoutBoundsSize(width - (++step % 2), height);
        benchmark::DoNotOptimize(bitmap.bitmapData().get());
    }
}
BENCHMARK(BM_TileBitmapRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A title of 200 characters cut into 300 pixels, in the 320 DPI text size; putting the
// whole title back between the cuts is not counted.
void BM_AdjustTextSize(benchmark::State& state)
{
    QString title;
    while (title.size() < 200)
        title += "Call the plumber about the kitchen sink ";
    title.truncate(200);
    ui::TextFormat format;
    format.size = 28;
    ui::TextField field;
    field.setDefaultTextFormat(format);
    field.setAutoSize(ui::TextField::AutoSize::Left);
    for (auto _ : state) {
        state.PauseTiming();
        field.setText(title);
        benchmark::DoNotOptimize(field.textWidth());
        state.ResumeTiming();
        benchmark::DoNotOptimize(tivora::core::TextUtil::adjustTextSize(field, 300));
    }
}
BENCHMARK(BM_AdjustTextSize)->Unit(benchmark::kMicrosecond);

// A notice from the helper's request to its picture on the screen at 320 DPI, as the
// popup layer places it: a new notice each time, replacing the last.
void BM_ShowToDrawnNotice(benchmark::State& state)
{
    Screen screen;
    tivora::components::NotificationHelper helper(screen.application);
    tivora::testing::ui::PopupStandIn popups(screen.application, screen.stage);
    for (auto _ : state) {
        helper.show("Task added to Today");
        benchmark::DoNotOptimize(static_cast<tivora::components::SuccessNotice*>(popups.shown().get())->cacheImage());
    }
}
BENCHMARK(BM_ShowToDrawnNotice)->Unit(benchmark::kMicrosecond);

} // namespace
