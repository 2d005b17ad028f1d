#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"
#include "ui/views/taskList/search/SearchMainPresenter.h"

namespace tivora::ui::views {

// Search: a search bar whose text stays after each search, the tasks found, and edit
// mode with trash only. Until the first search it asks for a word.
class SearchMain final : public TaskListScreenOf<SearchMainPresenter>
{
    TIVORA_STYLE_TYPE(SearchMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit SearchMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
