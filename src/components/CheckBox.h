#pragma once

#include "components/IconButton.h"

namespace tivora::components {

// A toggle that shows its state as an icon. A finger-up beside it, after a press on
// it, only restores its look.
class CheckBox : public IconButton
{
    TIVORA_STYLE_TYPE(CheckBox, IconButton)

public:
    CheckBox() : IconButton(true) { listenMouseUpOutside = false; }
};

} // namespace tivora::components
