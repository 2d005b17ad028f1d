/*
 * Switches the stage to low quality on construction and keeps no state.
 */
#include "shell/ui/ScreenQualityManager.h"

#include "platform/ui/Stage.h"

namespace tivora::shell::ui {

ScreenQualityManager::ScreenQualityManager(platform::ui::Stage& stage)
{
    stage.setQuality(platform::ui::Stage::Quality::Low);
}

} // namespace tivora::shell::ui
