#pragma once

#include "platform/ui/skins/HighlightSkin.h"

namespace tivora::skins {

// The focus glow of the app's controls: the framework's capture of the focused
// control turned into a knock-out glow around it, drawn with the control's blend
// mode, and hidden while the control has an error text (its error marker alone then
// shows the state).
//
// Styles read (from the control): "focusThickness" (the ring's weight),
// "focusColor", "focusAlpha", "focusBlendMode" ("add" adds its colours to what lies
// under it; any other name paints it over).
class FocusSkin : public platform::ui::HighlightSkin
{
    TIVORA_STYLE_TYPE(FocusSkin, HighlightSkin)

public:
    // The glow is wider and denser than the ring it stands for.
    static constexpr double BLUR_MULTIPLIER = 2.5;
    static constexpr double ALPHA_MULTIPLIER = 1.5454;

protected:
    void updateDisplayList(double width, double height) override;
    void processCapture(std::shared_ptr<platform::ui::BitmapData>& picture) override;
};

} // namespace tivora::skins
