#pragma once

#include "ui/views/taskEdit/ForwardingViewStack.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// The contexts screen "contexts": the context sub-menu, then the chosen context's task list, which comes in from the
// right and leaves to the right. Its first slide-in hands the sub-menu its presenter.
class ContextsMain final : public ForwardingViewStack
{
public:
    // The task list's rows come from `rows`, which outlives the stack.
    explicit ContextsMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
