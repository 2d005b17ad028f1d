#pragma once

#include "ui/views/taskEdit/ForwardingViewStack.h"

namespace tivora::ui::views {

// The time screens: the stack "time-edit" of the options, then the custom time, sliding
// by their order.
class TimeEditMain final : public ForwardingViewStack
{
public:
    TimeEditMain();
};

} // namespace tivora::ui::views
