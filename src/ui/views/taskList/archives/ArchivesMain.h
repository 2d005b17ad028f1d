#pragma once

#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/archives/ArchivesMainPresenter.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// The Archives: the done tasks, newest first, to look at only: no edit mode, and a
// tap opens nothing.
class ArchivesMain final : public TaskListScreenOf<ArchivesMainPresenter>
{
    TIVORA_STYLE_TYPE(ArchivesMain, TaskListScreen)

public:
    // The rows come from `rows`, which outlives the screen.
    explicit ArchivesMain(TaskRowFactories& rows);
};

} // namespace tivora::ui::views
