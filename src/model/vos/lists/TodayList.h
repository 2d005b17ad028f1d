#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// Today: tasks marked for today, due today or earlier, or without a due date and
// scheduled for today or earlier; never the back burner or a repeating master.
class TodayList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    bool taskBelongs(const Task& task, TimePoint today) const override;
    TaskPtr createTask() const override;
};

} // namespace tivora::model
