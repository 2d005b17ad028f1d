#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "model/vos/Task.h"
#include "model/vos/lists/TaskList.h"

namespace tivora::utils {

// Manual ordering: turns a request to move the selected tasks of a list into new
// priority values. A list is never renumbered: a task that passes a neighbour swaps
// priority values with it, so the values stay with the places and only the tasks
// between the old and the new place change. Neither the list nor its tasks are
// touched; the functions return changed copies (in their new order), which the caller
// saves. Unselected tasks only give way, and a selected task is never passed.
//
// Only the undone tasks take part: lists show done tasks below them whatever their
// priority, so done tasks neither move nor give way and keep their values, and "the
// bottom" is that of the undone tasks.
//
// A move past a neighbour of equal priority swaps equal values: both copies are
// returned unchanged and the list shows no change.
class TaskOrderUtil
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;
    // A copy of the list's order, holding the list's own instances.
    using WorkingArray = std::vector<TaskPtr>;
    // The changed copy of each task that took part, by the list's instance.
    using CopyMap = std::unordered_map<const model::Task*, TaskPtr>;

    // The selected tasks to the top of the list, in their present order, above any task
    // a filter hides.
    static std::vector<TaskPtr> placeFirst(const model::TaskList& list);
    // The selected tasks to the bottom of the undone tasks.
    static std::vector<TaskPtr> placeLast(const model::TaskList& list);
    // Each selected task one place up in the list as shown (`shown` is the list or a
    // filtered view of it), jumping over the tasks the view hides.
    static std::vector<TaskPtr> moveUp(const model::TaskList& list, const model::TaskList& shown);
    static std::vector<TaskPtr> moveDown(const model::TaskList& list, const model::TaskList& shown);
    // The selected tasks to just after `target`, in their present order; after the last
    // undone task, or after a done one, this is placeLast. A target that is not in the
    // list or is selected moves nothing.
    static std::vector<TaskPtr> insertInto(const model::TaskList& list, const TaskPtr& target);

    // Building blocks. Each moves the task at `from` towards `to`, stopping below (or
    // above) the first selected task in the way, records the copies it changes in
    // `copies` and returns where the task ended. Nothing moves and nothing is recorded
    // when the neighbour in the direction of the move is selected or missing; a move of
    // zero places records an unchanged copy.
    static std::size_t moveItemUpTo(WorkingArray& tasks, std::size_t from, std::size_t to, CopyMap& copies);
    static std::size_t moveItemDownTo(WorkingArray& tasks, std::size_t from, std::size_t to, CopyMap& copies);
    // Towards the top and towards the bottom of the array.
    static std::size_t moveUpTo(WorkingArray& tasks, std::size_t index, CopyMap& copies);
    static std::size_t moveDownTo(WorkingArray& tasks, std::size_t index, CopyMap& copies);
};

} // namespace tivora::utils
