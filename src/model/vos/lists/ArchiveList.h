#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// The Archives, from the task done last to the oldest.
class ArchiveList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    bool taskBelongs(const Task& task, TimePoint today) const override;
    // Before the first task done earlier than this one; a task without a done time is the
    // oldest. The archive offers no filters, so its option lists are not rebuilt here.
    void addTask(const TaskPtr& task) override;
};

} // namespace tivora::model
