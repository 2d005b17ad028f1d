#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// Repeating: the masters of repeating series.
class RepeatingList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    bool taskBelongs(const Task& task, TimePoint today) const override;
};

} // namespace tivora::model
