/*
 * Declares the list of deleted tasks; the day passed in has no bearing on membership.
 */
#pragma once

#include "model/vos/lists/TaskList.h"

namespace tivora::model {

// The Trash.
class TrashList : public TaskList
{
public:
    using TaskList::taskBelongs;
    using TaskList::TaskList;

    bool taskBelongs(const Task& task, TimePoint today) const override;
};

} // namespace tivora::model
