#pragma once

#include "platform/ui/skins/ListDefaultSkin.h"

namespace tivora::widgets {

// The flow list's look: the framework's list skin, a scroller around the group of its
// toggles, which draws nothing of its own while the flow list's styles set no
// "backgroundColor" or "borderColor". Its states "normal" and "disabled" change
// nothing.
class FlowListSkin : public platform::ui::ListDefaultSkin
{
    TIVORA_STYLE_TYPE(FlowListSkin, platform::ui::ListDefaultSkin)
};

} // namespace tivora::widgets
