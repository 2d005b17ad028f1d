#pragma once

#include "ui/views/taskList/GroupingMenu.h"

namespace tivora::ui::views {

// The projects with their counters; a tap opens the project's task list.
class ProjectsMenu final : public GroupingMenu
{
    TIVORA_STYLE_TYPE(ProjectsMenu, GroupingMenu)

public:
    static constexpr const char* TITLE = "Projects";
    static constexpr const char* EMPTY = "No projects yet.";

    ProjectsMenu();

    components::PromptList* projectsList() const { return rows(); }

private:
    const shell::MenuPresenter::RowsPtr& rowsOf(const shell::MenuPresenter& model) const override;
    const char* rowsChanged() const override;
    void select(shell::MenuPresenter& model, const shell::MenuPresenter::Row& row) const override;
};

} // namespace tivora::ui::views
