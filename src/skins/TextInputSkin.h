#pragma once

#include "platform/ui/skins/TextControlSkin.h"

namespace tivora::skins {

// The app's look of text inputs and text areas: a picture border under the editable
// text display and, in the prompt states, the painted prompt, both inside the
// paddings. The text display is the framework's styleable text field, a single line
// or, for a text area, several wrapped ones; disabled states show at half opacity.
//
// Styles read (from the control): "background" (the border: a picture cut by
// "slices", or any display class as it is), "paddingLeft", "paddingRight",
// "paddingTop", "paddingBottom", "promptColor", "fontSize" and the text styles.
class TextInputSkin : public platform::ui::TextControlSkin
{
    TIVORA_STYLE_TYPE(TextInputSkin, TextControlSkin)

protected:
    void createChildren() override;
    void measure() override;
    // The border picture is the whole background: nothing is drawn.
    void drawBackground(double width, double height) override;
    void layoutContents(double width, double height) override;
};

} // namespace tivora::skins
