#pragma once

#include "components/ItemRendererButton.h"
#include "components/SimpleButton.h"

namespace tivora::components {

// A sheet-styled button always in toggle mode, which lists and toggle groups hold as
// an item renderer.
class ToggleButton : public ItemRendererButton<SimpleButton>
{
    TIVORA_STYLE_TYPE(ToggleButton, SimpleButton)

public:
    ToggleButton() : ItemRendererButton(true) {}
};

} // namespace tivora::components
