#pragma once

#include "ui/views/taskEdit/TaskTextEdit.h"

namespace tivora::ui::views {

// The title screen "title-edit": the title is kept as typed; the menu's Done trims it.
class TitleEdit final : public TaskTextEdit
{
public:
    TitleEdit();
};

} // namespace tivora::ui::views
