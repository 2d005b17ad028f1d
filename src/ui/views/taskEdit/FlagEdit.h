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

private:
    int read(const TaskEditPresenter& model) const override;
    void save(TaskEditPresenter& model, std::uint32_t code) override;
    void revert(TaskEditPresenter& model) override;
};

} // namespace tivora::ui::views
