#pragma once

#include <memory>

#include "ui/views/taskEdit/ForwardingViewStack.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// The two screens of a grouping's stack: its sub-menu, then its task list with rows
// from `rows`.
template <typename Menu, typename Tasks> ForwardingViewStack::Views groupingScreens(TaskRowFactories& rows)
{
    ForwardingViewStack::Views views;
    views.push_back(std::make_unique<Menu>());
    views.push_back(std::make_unique<Tasks>(rows));
    return views;
}

} // namespace tivora::ui::views
