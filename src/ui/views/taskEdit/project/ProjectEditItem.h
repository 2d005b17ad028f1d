#pragma once

#include "ui/views/taskEdit/GroupingEditItem.h"

namespace tivora::ui::views {

// The screen of one project ("projects-edit-item"): "Project" over `projectNameInput` and the slider.
class ProjectEditItem final : public GroupingEditItem<model::Project>
{
public:
    static constexpr const char* TITLE = "Project";

    ProjectEditItem();

    platform::ui::TextInput* projectNameInput() const { return nameInput(); }
};

} // namespace tivora::ui::views
