#pragma once

#include "platform/ui/styles/StyleTable.h"

namespace tivora::widgets {

// The default styles a callout and its drawn skin share: each takes a fresh table when
// it is made and uses its value for every style its declarations leave unset.
class TooltipContainerStyle
{
public:
    static platform::ui::StyleTable getDefaultStyles();
};

} // namespace tivora::widgets
