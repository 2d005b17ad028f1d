/*
 * Fills in the grouping menu's hooks for contexts: the source of the rows, the event that reports
 * their change, and the action for a chosen row.
 */
#include "ui/views/taskList/contexts/ContextsMenu.h"

#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

ContextsMenu::ContextsMenu() : GroupingMenu(model::NavigationSection::MENU_CONTEXTS, TITLE, EMPTY) {}

const shell::MenuPresenter::RowsPtr& ContextsMenu::rowsOf(const shell::MenuPresenter& model) const
{
    return model.contexts();
}

// This must match the rows rowsOf() returns, or the menu would miss their changes.
const char* ContextsMenu::rowsChanged() const
{
    return shell::MenuPresenter::CONTEXTS_CHANGED;
}

void ContextsMenu::select(shell::MenuPresenter& model, const shell::MenuPresenter::Row& row) const
{
    model.selectContext(row);
}

} // namespace tivora::ui::views
