#pragma once

#include "ui/views/taskList/GroupingMenu.h"

namespace tivora::ui::views {

// The contexts, each after an "@", with their counters; a tap opens the context's task list.
class ContextsMenu final : public GroupingMenu
{
    TIVORA_STYLE_TYPE(ContextsMenu, GroupingMenu)

public:
    static constexpr const char* TITLE = "Contexts";
    static constexpr const char* EMPTY = "No contexts yet.";

    ContextsMenu();

    components::PromptList* list() const { return rows(); }

private:
    const shell::MenuPresenter::RowsPtr& rowsOf(const shell::MenuPresenter& model) const override;
    const char* rowsChanged() const override;
    void select(shell::MenuPresenter& model, const shell::MenuPresenter::Row& row) const override;
};

} // namespace tivora::ui::views
