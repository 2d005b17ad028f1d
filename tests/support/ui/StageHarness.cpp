#include "support/ui/StageHarness.h"

#include "platform/ui/Density.h"

namespace tivora::testing::ui {

StageHarness::StageHarness(int dpi, QSize size)
{
    if (size.isEmpty())
        size = platform::ui::phoneSizeOf(platform::ui::densityClassOf(dpi));
    stage_ = std::make_unique<platform::ui::Stage>(loop_, application_, size, dpi);
}

void StageHarness::advanceFrames(int frames, int msPerFrame)
{
    for (int i = 0; i < frames; ++i) {
        loop_.advance(msPerFrame);
        stage_->frame();
    }
}

} // namespace tivora::testing::ui
