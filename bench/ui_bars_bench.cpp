// The pieces every screen is assembled from, at 320 DPI on a real stage with the app's
// style sheet: the focus glow of an input, captured and filtered.
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/PhoneStage.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/styles/ClassReference.h"
#include "skins/FocusSkin.h"

namespace {

namespace ui = tivora::platform::ui;

using Screen = tivora::bench::PhoneStage;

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
