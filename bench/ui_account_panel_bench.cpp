// The account panel at 320 DPI on a real stage in the app's sheet: a state change from
// "logOut" to "logIn" that makes the sync and unlink blocks, and later changes that
// only show and hide them, each to the end of the frame that lays the panel out again.
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/ui/Stage.h"
#include "platform/ui/components/LayoutGroup.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"
#include "ui/views/ScreenParts.h"
#include "ui/views/preferences/TivoraSync.h"

namespace {

using tivora::platform::ui::LayoutGroup;
using tivora::testing::ui::StageHarness;
using tivora::ui::views::TivoraSync;

// A phone-sized stage at 320 DPI with the column the account screen puts the panel in.
struct AccountStage
{
    AccountStage() : harness(320)
    {
        tivora::testing::ui::RawStyleSet::registerAll(harness);
        auto made = std::make_unique<LayoutGroup>();
        made->setLayout(tivora::ui::views::screenColumn());
        made->setWidth(harness.stage().stageWidth());
        made->setHeight(harness.stage().stageHeight());
        column = harness.add(std::move(made));
    }

    // A new signed-out panel with its children made, in place of the last one.
    TivoraSync& freshPanel()
    {
        if (panel)
            column->removeElement(panel);
        auto made = std::make_unique<TivoraSync>();
        made->setTitle("Sign in to TivoraSync");
        made->setEmailLabel("someone@example.com");
        made->setLastSyncDateLabel("Last Sync: Sat, 1 Jan 2000 - 9:05 PM");
        panel = column->addElement(std::move(made));
        harness.advanceFrames(2);
        return *panel;
    }

    StageHarness harness;
    LayoutGroup* column = nullptr;
    TivoraSync* panel = nullptr;
};

void BM_AccountPanelFirstSignedInState(benchmark::State& state)
{
    AccountStage stage;
    for (auto _ : state) {
        state.PauseTiming();
        TivoraSync& panel = stage.freshPanel();
        state.ResumeTiming();
        panel.setCurrentState(TivoraSync::LOGGED_IN);
        stage.harness.advanceFrames(1);
    }
    if (!stage.panel->syncBlock().shown())
        state.SkipWithError("the blocks did not show");
}
BENCHMARK(BM_AccountPanelFirstSignedInState)->Unit(benchmark::kMicrosecond);

// Signed out and signed in by turns, the blocks made before.
void BM_AccountPanelLaterStateChange(benchmark::State& state)
{
    AccountStage stage;
    TivoraSync& panel = stage.freshPanel();
    panel.setCurrentState(TivoraSync::LOGGED_IN);
    stage.harness.advanceFrames(1);
    bool signedIn = true;
    for (auto _ : state) {
        signedIn = !signedIn;
        panel.setCurrentState(signedIn ? TivoraSync::LOGGED_IN : TivoraSync::LOGGED_OUT);
        stage.harness.advanceFrames(1);
    }
}
BENCHMARK(BM_AccountPanelLaterStateChange)->Unit(benchmark::kMicrosecond);

} // namespace
