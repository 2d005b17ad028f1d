#pragma once

#include "ui/views/taskEdit/TaskToggleEdit.h"

namespace tivora::ui::views {

// The flag screen "flag-edit": Blue, Green, Yellow and None in a grid of two columns,
// each tile a share of the screen's width.
class FlagEdit final : public TaskToggleEdit
{
public:
    FlagEdit();

    // Sizes the tiles to the new width before the grid is measured.
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;
};

} // namespace tivora::ui::views
