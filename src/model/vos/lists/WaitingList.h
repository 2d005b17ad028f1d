#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// Waiting: tasks assigned to a person.
class WaitingList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    bool taskBelongs(const Task& task, TimePoint today) const override;
};

} // namespace tivora::model
