// The account screen at 320 DPI on a phone-sized stage, in the app's sheet and the
// phone style set, with its presenter: one frame of the whole stage painted while a
// refused sign-in's callout stands open below the password, its recovery link shown.
#include <QImage>

#include <benchmark/benchmark.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "support/ui/SettingsForms.h"
#include "support/ui/StageHarness.h"
#include "ui/views/preferences/PreferencesTivoraSync.h"
#include "ui/views/preferences/TivoraSync.h"
#include "widgets/callout/TooltipContainer.h"

namespace {

using tivora::testing::ui::SettingsForms;
using tivora::testing::ui::StageHarness;

void BM_AccountScreenFrameWithCallout(benchmark::State& state)
{
    StageHarness harness(320);
    auto& screen = SettingsForms::account(harness, SettingsForms::AccountScene::Refused);
    const auto* callout = screen.tivoraSync()->passwordPopup().callout();
    if (!callout || !callout->isOpen()) {
        state.SkipWithError("the password's callout is not open");
        return;
    }
    for (auto _ : state) {
        harness.advanceFrames(1);
        benchmark::DoNotOptimize(tivora::platform::ui::renderToImage(harness.stage(), harness.stage().size()));
    }
}
BENCHMARK(BM_AccountScreenFrameWithCallout)->Unit(benchmark::kMillisecond);

} // namespace
