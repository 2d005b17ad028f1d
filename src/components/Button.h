#pragma once

#include "components/SimpleButton.h"

namespace tivora::components {

// The app's plain push or toggle button, a type of its own so that the style sheet can
// style it apart from the other buttons.
class Button : public SimpleButton
{
    TIVORA_STYLE_TYPE(Button, SimpleButton)

public:
    explicit Button(bool toggle = false) : SimpleButton(toggle) {}
};

} // namespace tivora::components
