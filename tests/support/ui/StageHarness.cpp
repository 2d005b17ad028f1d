/*
 * Builds a stage at a chosen density on a hand-driven loop, and makes the style sheet and the
 * component system only when they are first asked for.
 */
#include "support/ui/StageHarness.h"

#include "platform/ui/Density.h"
#include "styles/sheet/AppStyleSheet.h"

namespace tivora::testing::ui {

StageHarness::StageHarness(int dpi, QSize size)
{
    if (size.isEmpty())
        size = platform::ui::phoneSizeOf(platform::ui::densityClassOf(dpi));
    stage_ = std::make_unique<platform::ui::Stage>(loop_, application_, size, dpi);
}

void StageHarness::advanceFrames(int frames, int msPerFrame)
{
    // The clock moves before the frame runs, so two frames of 16 ms are seen at 16 and 32.
    for (int i = 0; i < frames; ++i) {
        loop_.advance(msPerFrame);
        stage_->frame();
    }
}

platform::ui::ComponentSystem& StageHarness::components()
{
    if (components_)
        return *components_;
    platform::ui::StyleSheet sheet;
    styles::AppStyleSheet::load(sheet, stage_->densityClass());
    return components(std::move(sheet));
}

platform::ui::ComponentSystem& StageHarness::components(platform::ui::StyleSheet sheet)
{
    // The first sheet wins: once the system exists, a later one is dropped unused.
    if (!components_) {
        sheet_ = std::make_unique<platform::ui::StyleSheet>(std::move(sheet));
        components_ = std::make_unique<platform::ui::ComponentSystem>(*stage_, *sheet_);
    }
    return *components_;
}

} // namespace tivora::testing::ui
