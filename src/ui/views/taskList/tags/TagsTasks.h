#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"
#include "ui/views/taskList/tags/TagsMainPresenter.h"

namespace tivora::ui::views {

// The tasks of the chosen tag, titled with its name: a quick-add bar whose tasks take
// the tag, and edit mode with moves and trash.
class TagsTasks final : public TaskListScreenOf<TagsMainPresenter>
{
    TIVORA_STYLE_TYPE(TagsTasks, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit TagsTasks(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
