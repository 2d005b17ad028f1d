#pragma once

#include <QSize>
#include <vector>

namespace tivora::components::raw {
class Button;
class Calendar;
class IconButton;
class Slider;
} // namespace tivora::components::raw

namespace tivora::platform::ui {
class DisplayObject;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {

class StageHarness;

// The fixture "raw-controls": the raw controls at the stage's density, as the screens
// hold them. Three top bars with their buttons (one of each bar pressed), the light and
// the blue button up and pressed, the two bulk edit bars with their icon buttons (the
// trash one pressed), the month calendar on March 2026 with today the 10th and the
// 20th chosen, and the slider idle and confirmed.
struct RawControlsScreen
{
    struct Parts
    {
        // Every button, pressed ones with them.
        std::vector<components::raw::Button*> buttons;
        std::vector<components::raw::Button*> pressed;
        // The bars and rows behind them.
        std::vector<platform::ui::DisplayObject*> bars;
        components::raw::IconButton* previousArrow;
        components::raw::IconButton* nextArrow;
        components::raw::Calendar* calendar;
        components::raw::Slider* idleSlider;
        components::raw::Slider* confirmedSlider;
    };

    // 320 x 900 at 160 DPI, as much more as the density is.
    static QSize size(int densityClass);
    // Registers the phone style set at the harness's density first.
    static Parts build(StageHarness& harness);
};

} // namespace tivora::testing::ui
