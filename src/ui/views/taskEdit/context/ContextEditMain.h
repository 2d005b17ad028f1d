#pragma once

#include "ui/views/taskEdit/ForwardingViewStack.h"

namespace tivora::ui::views {

// The context picker of the task editor ("context-edit"): the context list, then the screen of one
// context, sliding between them.
class ContextEditMain final : public ForwardingViewStack
{
public:
    ContextEditMain();
};

} // namespace tivora::ui::views
