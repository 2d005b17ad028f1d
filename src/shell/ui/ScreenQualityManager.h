#pragma once

namespace tivora::platform::ui {
class Stage;
} // namespace tivora::platform::ui

namespace tivora::shell::ui {

// Sets the stage to render at low quality, for the whole run: scaled pictures are
// drawn without smoothing, which keeps the frames cheap.
class ScreenQualityManager
{
public:
    explicit ScreenQualityManager(platform::ui::Stage& stage);
};

} // namespace tivora::shell::ui
