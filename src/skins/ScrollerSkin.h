#pragma once

#include "platform/ui/skins/ScrollerDefaultSkin.h"

namespace tivora::skins {

// The app's look of a scroller: nothing of its own but the framework's, except a
// solid rectangle over its whole size while the focus highlight captures it, so the
// glow of a focused scroller outlines the whole scroller, not its content.
class ScrollerSkin : public platform::ui::ScrollerDefaultSkin
{
    TIVORA_STYLE_TYPE(ScrollerSkin, ScrollerDefaultSkin)

public:
    void beginCapture() override;
    void endCapture() override;
};

} // namespace tivora::skins
