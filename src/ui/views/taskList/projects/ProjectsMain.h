#pragma once

#include "ui/views/taskEdit/ForwardingViewStack.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// The projects screen "projects": the project sub-menu, then the chosen project's task list, which comes in from the
// right and leaves to the right. Its first slide-in hands the sub-menu its presenter.
class ProjectsMain final : public ForwardingViewStack
{
public:
    // The task list's rows come from `rows`, which outlives the stack.
    explicit ProjectsMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
