// The error callouts on a real stage in the app's sheet: the placement over all four
// trial positions, a drawn skin's redraw at 320 DPI, and an input's "showError" to the
// first frame of its open callout.
#include <QImage>
#include <QPainter>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/ui/Stage.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/ClassReference.h"
#include "support/ui/StageHarness.h"
#include "widgets/callout/BorderSkin.h"
#include "widgets/callout/ErrorContent.h"
#include "widgets/callout/ErrorPopup.h"
#include "widgets/callout/TooltipContainer.h"

namespace {

using tivora::platform::ui::UIComponent;
using tivora::testing::ui::StageHarness;
using tivora::widgets::TooltipContainer;

std::unique_ptr<UIComponent> sized(double width, double height)
{
    auto made = std::make_unique<UIComponent>();
    made->setWidth(width);
    made->setHeight(height);
    return made;
}

// An owner as high as the screen at its right edge, preferring the box below: below,
// right and above fail, so every placement tries all four sides before the left.
void BM_CalloutPlacementOverFourSides(benchmark::State& state)
{
    StageHarness harness(160);
    harness.components();
    auto owner = sized(50, harness.stage().stageHeight());
    owner->setPos(harness.stage().stageWidth() - 60, 0);
    UIComponent* placed = harness.add(std::move(owner));
    auto home = std::make_unique<TooltipContainer>(placed, sized(100, 40), TooltipContainer::BOTTOM);
    TooltipContainer* callout = home.get();
    TooltipContainer::open(home);
    harness.advanceFrames(1);
    if (callout->chosenPosition() != TooltipContainer::LEFT)
        state.SkipWithError("the placement did not reach the last side");
    for (auto _ : state) {
        callout->place();
        benchmark::DoNotOptimize(callout->screenRect());
    }
}
BENCHMARK(BM_CalloutPlacementOverFourSides)->Unit(benchmark::kMicrosecond);

// The drawn skin of a 310 x 50 box with its tip and round corners, at 320 DPI: the
// outline and gradient built, then painted as the stage paints it.
void BM_BorderSkinRedraw(benchmark::State& state)
{
    StageHarness harness(320);
    harness.components();
    auto* skin = harness.add(std::make_unique<tivora::widgets::BorderSkin>());
    skin->setStyle("cornerRadius", 16);
    skin->setStyle("borderThickness", 2);
    skin->setStyle("backgroundColor",
                   std::vector<tivora::platform::ui::StyleValue>{tivora::platform::ui::StyleValue::rgb(0xFFFFFF),
                                                                 tivora::platform::ui::StyleValue::rgb(0xDCEBFA),
                                                                 tivora::platform::ui::StyleValue::rgb(0x70B2EE)});
    skin->setBoxRect(QRectF(0, 0, 310, 50));
    skin->setTipPosition(tivora::widgets::ITooltipSkin::TOP);
    skin->setTipLocation(155);
    skin->setTipAdjustedWidth(30);
    skin->setTipAdjustedHeight(26);
    QImage canvas(340, 90, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        skin->redraw(310, 50);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setRenderHints(harness.stage().renderHints());
        painter.translate(15, 30);
        painter.setBrush(skin->fill());
        if (skin->line())
            painter.setPen(*skin->line());
        painter.drawPath(skin->outline());
        painter.end();
        benchmark::DoNotOptimize(canvas.bits());
    }
}
BENCHMARK(BM_BorderSkinRedraw)->Unit(benchmark::kMicrosecond);

// From an input's new error to the first frame of its open callout at 320 DPI: the
// input's marker announces "showError", the popup makes its content and callout, and
// the frame measures, places and draws them.
void BM_ShowErrorToFirstFrame(benchmark::State& state)
{
    StageHarness harness(320);
    harness.components();
    auto input = std::make_unique<tivora::platform::ui::TextInput>();
    input->setPos(20, 40);
    input->setWidth(600);
    input->setHeight(72);
    auto* field = harness.add(std::move(input));
    harness.advanceFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        field->setErrorString("");
        harness.advanceFrames(1);
        auto popup = std::make_unique<tivora::widgets::ErrorPopup>();
        popup->contentClass = tivora::platform::ui::ClassReference::of<tivora::widgets::ErrorContent>("ErrorContent");
        popup->popupStyle = "popupErrorSkin";
        popup->position = TooltipContainer::BOTTOM;
        popup->contentWidth = 568;
        popup->setSource(field);
        state.ResumeTiming();
        field->setErrorString("Enter a whole e-mail address, such as someone@example.com");
        harness.advanceFrames(1);
        if (!popup->callout() || !popup->callout()->isOpen())
            state.SkipWithError("no callout opened");
        state.PauseTiming();
        popup.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowErrorToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
