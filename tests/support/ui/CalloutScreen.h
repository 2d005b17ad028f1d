#pragma once

#include <memory>

namespace tivora::platform::ui {
class TextInput;
class UIComponent;
} // namespace tivora::platform::ui

namespace tivora::widgets {
class TooltipContainer;
class WarningPanel;
} // namespace tivora::widgets

namespace tivora::testing::ui {

class StageHarness;

// The fixture "callouts", in the app's sheet at the stage's density: a sign-in form's
// e-mail input with its error callout open below it; a short input at the right edge
// whose wider callout slides left to stay on the screen; a drawn callout with a
// three-colour gradient and round corners beside a label; and the account-switch
// warning panel with "Start fresh" chosen. It needs a stage 640 px high at 160 DPI
// (scaled with the density) to show everything.
struct CalloutScreen
{
    struct Parts
    {
        platform::ui::TextInput* email = nullptr;
        widgets::TooltipContainer* emailCallout = nullptr;
        platform::ui::TextInput* code = nullptr;
        widgets::TooltipContainer* codeCallout = nullptr;
        platform::ui::UIComponent* label = nullptr;
        widgets::TooltipContainer* drawnCallout = nullptr;
        widgets::WarningPanel* panel = nullptr;
    };

    static constexpr int HEIGHT_AT_160 = 640;

    static Parts build(StageHarness& harness);
    // The warning as the account panel fills it in: its five texts set, not yet added.
    static std::unique_ptr<widgets::WarningPanel> accountSwitchWarning();
};

} // namespace tivora::testing::ui
