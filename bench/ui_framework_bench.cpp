// The component framework on a real stage with the app's style sheet: a list's
// validation after one of its items is replaced, rebuilding the style chains of a
// tree of components, and reading a style.
#include <QString>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/PhoneStage.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/components/List.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/layouts/VerticalLayout.h"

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

} // namespace
