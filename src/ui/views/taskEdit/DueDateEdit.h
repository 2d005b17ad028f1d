#pragma once

#include "ui/views/taskEdit/TaskDateEdit.h"

namespace tivora::ui::views {

// The due date screen "due-date-edit".
class DueDateEdit final : public TaskDateEdit
{
public:
    DueDateEdit();
};

} // namespace tivora::ui::views
