#pragma once

#include "ui/views/taskEdit/GroupingEditList.h"

namespace tivora::ui::views {

// The project list of the task editor ("projects-edit-list"): "Projects" over `projectInput` and the
// list `projectList`.
class ProjectEditList final : public GroupingEditList<model::Project>
{
public:
    static constexpr const char* TITLE = "Projects";
    static constexpr const char* PROMPT = "New project";

    ProjectEditList();

    platform::ui::TextInput* projectInput() const { return input(); }
    platform::ui::List* projectList() const { return list(); }
};

} // namespace tivora::ui::views
