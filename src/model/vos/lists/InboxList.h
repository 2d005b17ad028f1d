#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// The Inbox: tasks not yet processed.
class InboxList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    bool taskBelongs(const Task& task, TimePoint today) const override;
};

} // namespace tivora::model
