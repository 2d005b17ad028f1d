#pragma once

#include "ui/views/taskEdit/TaskToggleEdit.h"

namespace tivora::ui::views {

// The energy screen "energy-edit": Low, Medium and High.
class EnergyEdit final : public TaskToggleEdit
{
public:
    EnergyEdit();
};

} // namespace tivora::ui::views
