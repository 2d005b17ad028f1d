#pragma once

#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

// The framework's own look of a scroller: nothing but the viewport it holds.
class ScrollerDefaultSkin : public Skin
{
    TIVORA_STYLE_TYPE(ScrollerDefaultSkin, Skin)
};

} // namespace tivora::platform::ui
