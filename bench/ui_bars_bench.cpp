// The pieces every screen is assembled from, at 320 DPI on a real stage with the app's
// style sheet and the phone style set: a top bar's layout with a cut title, an edit
// row's with a cut value, a column of ten rows, and the focus glow of an input,
// captured and filtered.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/PhoneStage.h"
#include "components/Group.h"
#include "components/raw/EditMenuItem.h"
#include "components/raw/TopBarEdit.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/styles/ClassReference.h"
#include "skins/FocusSkin.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace {

namespace ui = tivora::platform::ui;

using Screen = tivora::bench::PhoneStage;
namespace raw = tivora::components::raw;
using tivora::testing::ui::RawStyleSet;
using tivora::testing::ui::StageHarness;

// An editor's bar 640 wide whose title is too long: each pass sizes the buttons, cuts
// the title again from its full text and centres it.
void BM_TopBarLayoutWithCutTitle(benchmark::State& state)
{
    StageHarness harness(320);
    RawStyleSet::registerAll(harness);
    auto* bar = harness.add(std::make_unique<raw::TopBarEdit>());
    const QString title = "Everything that waits for the weekend, and a little more";
    const double height = bar->getPreferredBoundsHeight();
    for (auto _ : state) {
        bar->setTitle(title);
        bar->setLayoutBoundsSize(640, height);
    }
}
BENCHMARK(BM_TopBarLayoutWithCutTitle)->Unit(benchmark::kMicrosecond);

// An edit row 640 wide whose value is too long for the room beside its name.
void BM_EditRowLayoutWithCutValue(benchmark::State& state)
{
    StageHarness harness(320);
    RawStyleSet::registerAll(harness);
    auto* row = harness.add(std::make_unique<raw::EditMenuItem>());
    row->setText("Notes");
    row->setValue("Call the bank about the new card, then pick up the parcel at the post office");
    const double height = row->getPreferredBoundsHeight();
    for (auto _ : state)
        row->setLayoutBoundsSize(640, height);
}
BENCHMARK(BM_EditRowLayoutWithCutValue)->Unit(benchmark::kMicrosecond);

// A column of ten edit rows, as wide as the screen: each pass measures it and lays it
// out again.
void BM_GroupOfTenRows(benchmark::State& state)
{
    StageHarness harness(320);
    RawStyleSet::registerAll(harness);
    std::vector<std::unique_ptr<ui::LightElement>> rows;
    for (int i = 0; i < 10; ++i) {
        auto row = std::make_unique<raw::EditMenuItem>();
        row->setText("Field");
        row->setValue("Value");
        row->setPercentWidth(100);
        rows.push_back(std::move(row));
    }
    auto made = std::make_unique<tivora::components::Group>();
    made->setElements(std::move(rows));
    made->setWidth(640);
    auto* group = harness.add(std::move(made));
    harness.advanceFrames(1);
    for (auto _ : state) {
        group->invalidateSize();
        group->invalidateDisplayList();
        group->validateNow();
    }
}
BENCHMARK(BM_GroupOfTenRows)->Unit(benchmark::kMicrosecond);

// A focused input of 440 x 60: each pass captures its picture and turns it into the
// glow.
void BM_FocusGlow440x60(benchmark::State& state)
{
    Screen screen;
    auto made = std::make_unique<ui::TextInput>();
    made->setStyle("focusSkin", ui::ClassReference::of<tivora::skins::FocusSkin>("FocusSkin"));
    made->setText("Buy milk and bread");
    made->setPos(100, 200);
    made->setWidth(440);
    made->setHeight(60);
    ui::TextInput* input = screen.stage.content().addChild(std::move(made));
    screen.validate();
    input->setFocus();
    screen.validate();
    auto* glow = dynamic_cast<ui::UIComponent*>(input->focusSkin());
    if (!glow) {
        state.SkipWithError("the input shows no focus skin");
        return;
    }
    for (auto _ : state) {
        glow->invalidateDisplayList();
        screen.validate();
    }
}
BENCHMARK(BM_FocusGlow440x60)->Unit(benchmark::kMicrosecond);

} // namespace
