#pragma once

#include "platform/ui/components/TextControl.h"

namespace tivora::platform::ui {

// One line of text the user types; Return announces "enter". A line break pasted
// into it becomes a blank.
class TextInput : public TextControl
{
    TIVORA_STYLE_TYPE(TextInput, TextControl)

public:
    TextInput() : TextControl(false) {}
};

} // namespace tivora::platform::ui
