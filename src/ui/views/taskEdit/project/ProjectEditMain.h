#pragma once

#include "ui/views/taskEdit/ForwardingViewStack.h"

namespace tivora::ui::views {

// The project picker of the task editor ("projects-edit"): the project list, then the screen of one
// project, sliding between them.
class ProjectEditMain final : public ForwardingViewStack
{
public:
    ProjectEditMain();
};

} // namespace tivora::ui::views
