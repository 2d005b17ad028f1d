// The task editor at 320 DPI on a real stage with the app's style sheet and the phone
// style set: the menu's refresh when the presenter announces a loaded task (ten rows
// read, cut and laid out), and the way from a tapped list row to the first frame of
// the slide that brings the editor menu in, after the editor's first visit.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "layouts/SmartSlideLayout.h"
#include "layouts/ViewStack.h"
#include "model/vos/Task.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/core/LayoutManager.h"
#include "support/ui/EditorScreens.h"
#include "support/ui/StageHarness.h"
#include "ui/views/taskEdit/TaskEditMain.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace {

namespace ui = tivora::platform::ui;
namespace views = tivora::ui::views;
using tivora::testing::ui::EditorScreens;
using tivora::testing::ui::StageHarness;

std::shared_ptr<tivora::model::Task> longTask()
{
    auto task = std::make_shared<tivora::model::Task>();
    task->setId(std::string("t1"));
    task->setTitle(std::string("Call the bank about the new card and the statement of last March"));
    task->setProjectName(std::string("Home and everything around the house"));
    task->setContextName(std::string("Errands around the town centre on Saturday"));
    task->setDescription(std::string("Ask for the statement of last March\nand the new card's PIN"));
    task->setTime(2);
    task->setEnergy(3);
    task->setFlag(1);
    return task;
}

// "taskChanged" on the presenter, and the layout pass that follows.
void BM_MenuRefreshOnTaskChanged(benchmark::State& state)
{
    StageHarness harness(320);
    views::TaskEditPresenter& presenter = EditorScreens::presenter(harness);
    presenter.setTask(longTask());
    EditorScreens::show(harness, std::make_unique<views::TaskEditMenu>());
    ui::LayoutManager& layout = harness.components().layoutManager();
    for (auto _ : state) {
        tivora::platform::events::Event changed(views::TaskEditPresenter::TASK_CHANGED);
        presenter.dispatchEvent(changed);
        layout.validateNow();
    }
}
BENCHMARK(BM_MenuRefreshOnTaskChanged)->Unit(benchmark::kMicrosecond);

// The main stack of a list stand-in and the editor, 640 x 960. Each round goes back to
// the list (not timed), then times the tap's work: the task loaded into the presenter,
// the editor selected, and the frames up to the one where the slide's tweens start,
// painted.
void BM_TapToFirstSlideFrameOfTheMenu(benchmark::State& state)
{
    StageHarness harness(320);
    views::TaskEditPresenter& presenter = EditorScreens::presenter(harness);
    auto stack = std::make_unique<tivora::layouts::ViewStack>();
    stack->setName("main");
    stack->setLayout(std::make_unique<tivora::layouts::SmartSlideLayout>());
    std::vector<std::unique_ptr<ui::LightElement>> screens;
    auto list = std::make_unique<ui::UIComponent>();
    list->setName("main-view");
    screens.push_back(std::move(list));
    screens.push_back(std::make_unique<views::TaskEditMain>());
    stack->setElements(std::move(screens));
    stack->setLayoutBoundsSize(640, 960);
    auto* main = harness.add(std::move(stack));
    auto* editor = static_cast<views::TaskEditMain*>(main->elements()[1]);
    auto& layout = static_cast<tivora::layouts::SmartSlideLayout&>(*main->layout());
    auto settle = [&] {
        do
            harness.advanceFrames(1);
        while (layout.tweening());
    };
    settle();
    // The first visit builds the editor and gives the menu its presenter.
    main->setSelectedChild("edit-task");
    settle();
    static_cast<views::TaskEditMenu*>(editor->elements()[0])->setModel(&presenter);
    auto task = longTask();
    for (auto _ : state) {
        state.PauseTiming();
        main->setSelectedChild("main-view");
        settle();
        state.ResumeTiming();
        presenter.setTask(task);
        main->setSelectedChild("edit-task");
        harness.advanceFrames(2);
        benchmark::DoNotOptimize(ui::renderToImage(harness.stage(), harness.stage().size()));
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TapToFirstSlideFrameOfTheMenu)->Unit(benchmark::kMillisecond);

} // namespace
