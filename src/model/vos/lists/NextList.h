#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// Next: the tasks the task's own next rule accepts.
class NextList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    bool taskBelongs(const Task& task, TimePoint today) const override;
    TaskPtr createTask() const override;
};

} // namespace tivora::model
