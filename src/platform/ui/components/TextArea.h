#pragma once

#include "platform/ui/components/TextControl.h"

namespace tivora::platform::ui {

// Several lines of text the user types, broken at words within the width.
class TextArea : public TextControl
{
    TIVORA_STYLE_TYPE(TextArea, TextControl)

public:
    TextArea() : TextControl(true) {}
};

} // namespace tivora::platform::ui
