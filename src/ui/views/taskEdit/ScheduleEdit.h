#pragma once

#include "ui/views/taskEdit/TaskDateEdit.h"

namespace tivora::ui::views {

// The schedule date screen "schedule-edit".
class ScheduleEdit final : public TaskDateEdit
{
public:
    ScheduleEdit();
};

} // namespace tivora::ui::views
