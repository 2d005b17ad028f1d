#pragma once

#include "ui/views/taskList/GroupingMenu.h"

namespace tivora::ui::views {

// The tags with their counters; a tap opens the tag's task list.
class TagsMenu final : public GroupingMenu
{
    TIVORA_STYLE_TYPE(TagsMenu, GroupingMenu)

public:
    static constexpr const char* TITLE = "Tags";
    static constexpr const char* EMPTY = "No tags yet.";

    TagsMenu();

    components::PromptList* list() const { return rows(); }

private:
    const shell::MenuPresenter::RowsPtr& rowsOf(const shell::MenuPresenter& model) const override;
    const char* rowsChanged() const override;
    void select(shell::MenuPresenter& model, const shell::MenuPresenter::Row& row) const override;
};

} // namespace tivora::ui::views
