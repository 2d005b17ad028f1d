#pragma once

#include "ui/views/taskEdit/TaskDateEdit.h"

namespace tivora::ui::views {

// The schedule date screen.
class ScheduleEdit final : public TaskDateEdit
{
public:
    ScheduleEdit();

private:
    Date read(const TaskEditPresenter& model) const override;
    void save(TaskEditPresenter& model, Date date) override;
    void revert(TaskEditPresenter& model) override;
};

} // namespace tivora::ui::views
