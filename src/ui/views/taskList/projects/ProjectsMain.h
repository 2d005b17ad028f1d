#pragma once

#include "ui/views/taskEdit/ForwardingViewStack.h"

namespace tivora::ui::views {

// The projects screen "projects": the project sub-menu, then the chosen project's task list, which comes in from the
// right and leaves to the right. Its first slide-in hands the sub-menu its presenter.
class ProjectsMain final : public ForwardingViewStack
{
public:
    ProjectsMain();
};

} // namespace tivora::ui::views
