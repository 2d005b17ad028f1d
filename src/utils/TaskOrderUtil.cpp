#include "utils/TaskOrderUtil.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

namespace tivora::utils {

namespace {

using model::Task;
using TaskPtr = TaskOrderUtil::TaskPtr;
using WorkingArray = TaskOrderUtil::WorkingArray;
using CopyMap = TaskOrderUtil::CopyMap;

// The copy that moves of this request change. A task keeps the copy it got first, so
// a task that took part in an earlier move keeps the value that move gave it.
TaskPtr copyOf(const TaskPtr& task, CopyMap& copies)
{
    auto [entry, added] = copies.try_emplace(task.get());
    if (added)
        entry->second = std::make_shared<Task>(*task);
    return entry->second;
}

void swapPriorities(Task& a, Task& b)
{
    const std::uint32_t priority = a.priority();
    a.setPriority(b.priority());
    b.setPriority(priority);
}

// The copies, in the order the moves left the tasks in.
std::vector<TaskPtr> collect(const WorkingArray& tasks, const CopyMap& copies)
{
    std::vector<TaskPtr> result;
    std::unordered_set<const Task*> taken;
    for (const auto& task : tasks)
        if (auto copy = copies.find(task.get()); copy != copies.end() && taken.insert(task.get()).second)
            result.push_back(copy->second);
    return result;
}

// Whole-list moves, worked out in one pass instead of task by task (which would take a
// step per selected task and per task it passes). Every swap leaves the priority values
// with the places, so the task that ends at place p carries the priority the list had
// at p. `order` gives, for each final place, the task's original index; `copied` marks
// the tasks the moves take part in: the movers and the tasks they pass, and the
// unchanged copies of moves of zero places.
std::vector<TaskPtr> arrange(const WorkingArray& tasks, const std::vector<std::size_t>& order,
                             const std::vector<bool>& copied)
{
    std::vector<TaskPtr> result;
    for (std::size_t place = 0; place < order.size(); ++place) {
        const std::size_t from = order[place];
        if (!copied[from])
            continue;
        auto copy = std::make_shared<Task>(*tasks[from]);
        copy->setPriority(tasks[place]->priority());
        result.push_back(std::move(copy));
    }
    return result;
}

// The tasks a request works on: the undone ones. Lists show done tasks below the undone
// ones whatever their priority, so a priority taken from a done task would put a task
// moved to the bottom back at the top, and one given to a done task would not move it:
// done tasks neither move nor give way, and keep their values.
WorkingArray undoneTasks(const model::TaskList& list)
{
    WorkingArray undone;
    undone.reserve(list.length());
    for (const auto& task : list.items())
        if (!task->isDone())
            undone.push_back(task);
    return undone;
}

std::vector<bool> selectionOf(const WorkingArray& tasks)
{
    std::vector<bool> selected(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        selected[i] = tasks[i]->selected();
    return selected;
}

// Where each task stands in the working array, kept current around the moves.
class Positions
{
public:
    explicit Positions(const WorkingArray& tasks)
    {
        for (std::size_t i = 0; i < tasks.size(); ++i)
            at_.emplace(tasks[i].get(), i);
    }
    const std::size_t* find(const TaskPtr& task) const
    {
        auto found = at_.find(task.get());
        return found == at_.end() ? nullptr : &found->second;
    }
    void refresh(const WorkingArray& tasks, std::size_t first, std::size_t last)
    {
        for (std::size_t i = first; i <= last && i < tasks.size(); ++i)
            at_[tasks[i].get()] = i;
    }

private:
    std::unordered_map<const Task*, std::size_t> at_;
};

std::vector<TaskPtr> placeFirstOf(const WorkingArray& tasks)
{
    const std::vector<bool> selected = selectionOf(tasks);
    const std::size_t n = tasks.size();
    std::vector<bool> copied(n);
    std::vector<std::size_t> order;
    order.reserve(n);

    // A selected task with an unselected one above it passes every unselected task above it.
    std::size_t unselectedAbove = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (selected[i]) {
            copied[i] = unselectedAbove > 0;
            order.push_back(i);
        } else {
            ++unselectedAbove;
        }
    }
    bool selectedBelow = false;
    for (std::size_t i = n; i-- > 0;) {
        if (selected[i])
            selectedBelow = true;
        else
            copied[i] = selectedBelow;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!selected[i])
            order.push_back(i);
    return arrange(tasks, order, copied);
}

std::vector<TaskPtr> placeLastOf(const WorkingArray& tasks)
{
    const std::vector<bool> selected = selectionOf(tasks);
    const std::size_t n = tasks.size();
    std::vector<bool> copied(n);
    std::vector<std::size_t> order;
    order.reserve(n);

    // A selected task with an unselected one below it passes every unselected task below it.
    std::size_t unselectedBelow = 0;
    for (std::size_t i = n; i-- > 0;) {
        if (selected[i])
            copied[i] = unselectedBelow > 0;
        else
            ++unselectedBelow;
    }
    bool selectedAbove = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (selected[i])
            selectedAbove = true;
        else
            copied[i] = selectedAbove;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!selected[i])
            order.push_back(i);
    for (std::size_t i = 0; i < n; ++i)
        if (selected[i])
            order.push_back(i);
    return arrange(tasks, order, copied);
}

} // namespace

std::vector<TaskPtr> TaskOrderUtil::placeFirst(const model::TaskList& list)
{
    return placeFirstOf(undoneTasks(list));
}

std::vector<TaskPtr> TaskOrderUtil::placeLast(const model::TaskList& list)
{
    return placeLastOf(undoneTasks(list));
}

std::vector<TaskPtr> TaskOrderUtil::moveUp(const model::TaskList& list, const model::TaskList& shown)
{
    WorkingArray tasks = undoneTasks(list);
    const WorkingArray view = undoneTasks(shown);
    CopyMap copies;
    if (tasks.size() == view.size()) {
        for (std::size_t i = 1; i < tasks.size(); ++i)
            if (tasks[i]->selected())
                moveItemUpTo(tasks, i, i - 1, copies);
        return collect(tasks, copies);
    }
    // Some rows are hidden: a task takes the place of the shown task above it, and the
    // hidden tasks in between move down with that task.
    Positions positions(tasks);
    for (std::size_t i = 1; i < view.size(); ++i) {
        if (!view[i]->selected())
            continue;
        const std::size_t* from = positions.find(view[i]);
        const std::size_t* above = positions.find(view[i - 1]);
        if (!from || !above)
            continue;
        const std::size_t f = *from;
        const std::size_t to = (f > 0 && tasks[f - 1] == view[i - 1]) ? f - 1 : *above;
        const std::size_t end = moveItemUpTo(tasks, f, to, copies);
        if (end < f)
            positions.refresh(tasks, end, f);
    }
    return collect(tasks, copies);
}

std::vector<TaskPtr> TaskOrderUtil::moveDown(const model::TaskList& list, const model::TaskList& shown)
{
    WorkingArray tasks = undoneTasks(list);
    const WorkingArray view = undoneTasks(shown);
    CopyMap copies;
    if (tasks.size() == view.size()) {
        for (std::size_t i = tasks.size() > 1 ? tasks.size() - 1 : 0; i-- > 0;)
            if (tasks[i]->selected())
                moveItemDownTo(tasks, i, i + 1, copies);
        return collect(tasks, copies);
    }
    Positions positions(tasks);
    for (std::size_t i = view.size() > 1 ? view.size() - 1 : 0; i-- > 0;) {
        if (!view[i]->selected())
            continue;
        const std::size_t* from = positions.find(view[i]);
        const std::size_t* below = positions.find(view[i + 1]);
        if (!from || !below)
            continue;
        const std::size_t f = *from;
        const std::size_t to = (f + 1 < tasks.size() && tasks[f + 1] == view[i + 1]) ? f + 1 : *below;
        const std::size_t end = moveItemDownTo(tasks, f, to, copies);
        if (end > f)
            positions.refresh(tasks, f, end);
    }
    return collect(tasks, copies);
}

std::vector<TaskPtr> TaskOrderUtil::insertInto(const model::TaskList& list, const TaskPtr& target)
{
    if (!target || target->selected() || !list.contains(target))
        return {};
    const WorkingArray tasks = undoneTasks(list);
    // After a done task is after the last undone one.
    const auto found = std::find(tasks.begin(), tasks.end(), target);
    if (found == tasks.end() || found + 1 == tasks.end())
        return placeLastOf(tasks);
    const std::size_t p = static_cast<std::size_t>(found - tasks.begin());
    const std::size_t n = tasks.size();

    const std::vector<bool> selected = selectionOf(tasks);
    std::vector<bool> copied(n);

    // From above: every selected task passes the target and the unselected tasks between
    // the topmost of them and the target.
    std::optional<std::size_t> topmostAbove;
    for (std::size_t i = 0; i < p; ++i) {
        if (!selected[i])
            continue;
        copied[i] = true;
        if (!topmostAbove)
            topmostAbove = i;
    }
    if (topmostAbove)
        for (std::size_t i = *topmostAbove + 1; i <= p; ++i)
            copied[i] = copied[i] || !selected[i];

    // From below: a selected task passes the unselected tasks between the target and it.
    // One directly after the target moves zero places, which still records its copy
    // unless a selected neighbour stops it on both passes.
    std::size_t unselectedBetween = 0;
    std::optional<std::size_t> lowestBelow;
    for (std::size_t i = p + 1; i < n; ++i) {
        if (!selected[i]) {
            ++unselectedBetween;
            continue;
        }
        lowestBelow = i;
        if (unselectedBetween > 0)
            copied[i] = true;
        else if (i == p + 1)
            copied[i] = (i + 1 < n && !selected[i + 1]) || !topmostAbove;
    }
    if (lowestBelow)
        for (std::size_t i = p + 1; i < *lowestBelow; ++i)
            copied[i] = copied[i] || !selected[i];

    std::vector<std::size_t> order;
    order.reserve(n);
    for (std::size_t i = 0; i < p; ++i)
        if (!selected[i])
            order.push_back(i);
    order.push_back(p);
    for (std::size_t i = 0; i < n; ++i)
        if (selected[i])
            order.push_back(i);
    for (std::size_t i = p + 1; i < n; ++i)
        if (!selected[i])
            order.push_back(i);
    return arrange(tasks, order, copied);
}

std::size_t TaskOrderUtil::moveItemUpTo(WorkingArray& tasks, std::size_t from, std::size_t to, CopyMap& copies)
{
    if (from >= tasks.size() || from == 0 || tasks[from - 1]->selected())
        return from;
    const TaskPtr mover = copyOf(tasks[from], copies);
    std::size_t at = from;
    for (; at > to; --at) {
        const TaskPtr& passed = tasks[at - 1];
        if (passed->selected())
            break;
        swapPriorities(*copyOf(passed, copies), *mover);
        std::swap(tasks[at - 1], tasks[at]);
    }
    return at;
}

std::size_t TaskOrderUtil::moveItemDownTo(WorkingArray& tasks, std::size_t from, std::size_t to, CopyMap& copies)
{
    if (from + 1 >= tasks.size() || tasks[from + 1]->selected())
        return from;
    const TaskPtr mover = copyOf(tasks[from], copies);
    std::size_t at = from;
    for (; at < to && at + 1 < tasks.size(); ++at) {
        const TaskPtr& passed = tasks[at + 1];
        if (passed->selected())
            break;
        swapPriorities(*copyOf(passed, copies), *mover);
        std::swap(tasks[at], tasks[at + 1]);
    }
    return at;
}

std::size_t TaskOrderUtil::moveUpTo(WorkingArray& tasks, std::size_t index, CopyMap& copies)
{
    return moveItemUpTo(tasks, index, 0, copies);
}

std::size_t TaskOrderUtil::moveDownTo(WorkingArray& tasks, std::size_t index, CopyMap& copies)
{
    return moveItemDownTo(tasks, index, tasks.empty() ? 0 : tasks.size() - 1, copies);
}

} // namespace tivora::utils
