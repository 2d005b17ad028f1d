/*
 * Fills in the hooks of GroupingMenu for tags: which rows to show, which event announces their
 * change and what a choice does, all passed on to the shell's MenuPresenter.
 */
#include "ui/views/taskList/tags/TagsMenu.h"

#include "model/constants/NavigationSection.h"

namespace tivora::ui::views {

TagsMenu::TagsMenu() : GroupingMenu(model::NavigationSection::MENU_TAGS, TITLE, EMPTY) {}

const shell::MenuPresenter::RowsPtr& TagsMenu::rowsOf(const shell::MenuPresenter& model) const
{
    return model.tags();
}

const char* TagsMenu::rowsChanged() const
{
    return shell::MenuPresenter::TAGS_CHANGED;
}

void TagsMenu::select(shell::MenuPresenter& model, const shell::MenuPresenter::Row& row) const
{
    model.selectTag(row);
}

} // namespace tivora::ui::views
