/*
 * Fills in the hooks of the shared grouping menu for projects: which rows to show, which event
 * says they changed, and what choosing a row does. The menu presenter is passed in, not kept.
 */
#include "ui/views/taskList/projects/ProjectsMenu.h"

#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

ProjectsMenu::ProjectsMenu() : GroupingMenu(model::NavigationSection::MENU_PROJECTS, TITLE, EMPTY) {}

const shell::MenuPresenter::RowsPtr& ProjectsMenu::rowsOf(const shell::MenuPresenter& model) const
{
    return model.projects();
}

const char* ProjectsMenu::rowsChanged() const
{
    return shell::MenuPresenter::PROJECTS_CHANGED;
}

void ProjectsMenu::select(shell::MenuPresenter& model, const shell::MenuPresenter::Row& row) const
{
    model.selectProject(row);
}

} // namespace tivora::ui::views
