#pragma once

#include "ui/views/taskEdit/TaskToggleEdit.h"

namespace tivora::ui::views {

// The energy screen "energy-edit": Low, Medium and High.
class EnergyEdit final : public TaskToggleEdit
{
public:
    EnergyEdit();

private:
    int read(const TaskEditPresenter& model) const override;
    void save(TaskEditPresenter& model, std::uint32_t code) override;
    void revert(TaskEditPresenter& model) override;
};

} // namespace tivora::ui::views
