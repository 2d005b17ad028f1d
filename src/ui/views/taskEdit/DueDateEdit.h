#pragma once

#include "ui/views/taskEdit/TaskDateEdit.h"

namespace tivora::ui::views {

// The due date screen.
class DueDateEdit final : public TaskDateEdit
{
public:
    DueDateEdit();

private:
    Date read(const TaskEditPresenter& model) const override;
    void save(TaskEditPresenter& model, Date date) override;
    void revert(TaskEditPresenter& model) override;
};

} // namespace tivora::ui::views
