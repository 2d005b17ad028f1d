#pragma once

#include "platform/ui/skins/Skin.h"

namespace tivora::widgets {

// The look of the app's touch scroller: nothing but the viewport, with no bars. The
// scroller puts its own layout on it.
class SparkScrollerSkin : public platform::ui::Skin
{
    TIVORA_STYLE_TYPE(SparkScrollerSkin, Skin)
};

} // namespace tivora::widgets
