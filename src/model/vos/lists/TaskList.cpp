/*
 * Keeps an ordered list of tasks in step with changes to them and derives from the held tasks the
 * values they can be filtered by. Updates come in through the task-changed methods and push, which
 * consult the virtual taskBelongs and insert through the virtual addTask, so a subclass reshapes
 * the list by overriding those two. The base addTask ends in resetFilters, which reads the held
 * tasks anew and announces the result, or merely notes the request while a hold is open.
 */
#include "model/vos/lists/TaskList.h"

#include <set>
#include <utility>

#include "events/TaskListEvent.h"
#include "model/constants/FilterDate.h"
#include "model/constants/Time.h"
#include "model/vos/lists/DueDateLimits.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::model {

namespace {

// Appends each value once, in the order of first appearance.
template <typename T, typename Key> class DistinctValues
{
public:
    void add(Key key, T value)
    {
        // The first value under a key wins: two tasks with the same context id but different names
        // yield one option, with the earlier task's name.
        if (seen_.insert(std::move(key)).second)
            values_.push_back(std::move(value));
    }
    std::vector<T> take() { return std::move(values_); }

private:
    std::set<Key> seen_;
    std::vector<T> values_;
};

std::optional<CodeOption> timeOption(const Task& task)
{
    if (task.time() >= Time::QUICK && task.time() <= Time::LONG)
        return CodeOption(task.time());
    // A custom estimate, or minutes stored without their code.
    if (task.customTime() > 0)
        return CodeOption(Time::CUSTOM, std::nullopt, task.customTime());
    return std::nullopt;
}

bool hasText(const Task::Text& text)
{
    return text && !text->empty();
}

} // namespace

TaskList::TaskList(std::vector<TaskPtr> tasks, Text id, Text userId)
    : ObservableList(std::move(tasks)), id_(std::move(id)), userId_(std::move(userId))
{
    resetFilters();
}

TaskList::~TaskList() = default;

std::string TaskList::title() const
{
    return "";
}

bool TaskList::taskUpdated(const TaskPtr& task)
{
    const bool belongs = taskBelongs(*task);
    const auto index = getItemIndex(task);
    if (belongs) {
        // A held task keeps its place, but its tags, flag or due date may differ now, so the
        // options are rebuilt.
        if (index)
            resetFilters();
        else
            addTask(task);
    } else if (index) {
        removeItemAt(*index);
        events::TaskListEvent pop(events::TaskListEvent::POP, task);
        dispatchEvent(pop);
        resetFilters();
    }
    return belongs;
}

void TaskList::taskDoneUpdated(const TaskPtr& task)
{
    // Taking the task out first lets addTask measure it against the others only; a task not held
    // before is simply added if it belongs.
    if (const auto index = getItemIndex(task))
        removeItemAt(*index);
    if (taskBelongs(*task))
        addTask(task);
}

void TaskList::taskOrderUpdated(const TaskPtr& task)
{
    taskDoneUpdated(task);
}

void TaskList::push(const TaskPtr& task, bool silent)
{
    if (!taskBelongs(*task))
        return;
    addTask(task);
    if (!silent) {
        events::TaskListEvent pushed(events::TaskListEvent::PUSH, task);
        dispatchEvent(pushed);
    }
}

// Relies on the held tasks already following the order. With undone priorities 3, 2, 2, 1 above
// one done task, a new undone task of priority 2 goes to index 3 and a done one to index 4.
void TaskList::addTask(const TaskPtr& task)
{
    const auto& held = items();
    std::size_t index = 0;
    if (task->isDone()) {
        // The task done last heads the done part.
        while (index < held.size() && !held[index]->isDone())
            ++index;
    } else {
        // Below the tasks of equal priority.
        while (index < held.size() && !held[index]->isDone() && held[index]->priority() >= task->priority())
            ++index;
    }
    addItemAt(task, index);
    resetFilters();
}

bool TaskList::taskBelongs(const Task& task) const
{
    return taskBelongs(task, platform::date::todayDayValue());
}

bool TaskList::taskBelongs(const Task& task, TimePoint) const
{
    return !task.isDeleted();
}

std::vector<TaskList::TaskPtr> TaskList::getSelected() const
{
    std::vector<TaskPtr> selected;
    for (const auto& task : items())
        if (task->selected())
            selected.push_back(task);
    return selected;
}

void TaskList::unSelectAll()
{
    for (const auto& task : items())
        task->setSelected(false);
}

void TaskList::setEditMode(bool on)
{
    for (const auto& task : items()) {
        task->setInsertable(false);
        task->setEditable(on);
        task->setSelected(false);
    }
}

void TaskList::setInsertMode(bool on)
{
    // Depends on setEditMode having made the rows editable first; a selected row keeps whatever
    // insertable mark it had.
    for (const auto& task : items())
        if (task->editable() && !task->selected())
            task->setInsertable(on);
}

TaskList::TaskPtr TaskList::createTask() const
{
    auto task = std::make_shared<Task>();
    task->setUserId(userId_);
    return task;
}

void TaskList::holdFilters()
{
    ++filterHolds_;
}

void TaskList::releaseFilters()
{
    // The order of the tests matters: a release without a hold returns before the decrement, so
    // the count never drops below zero. With two holds open, the first release only counts down
    // and the second rebuilds if a request was noted.
    if (filterHolds_ == 0 || --filterHolds_ > 0 || !filtersStale_)
        return;
    resetFilters();
}

void TaskList::resetFilters()
{
    if (filterHolds_ > 0) {
        filtersStale_ = true;
        return;
    }
    filtersStale_ = false;
    const DueDateLimits limits = DueDateLimits::current();
    DistinctValues<std::uint32_t, std::uint32_t> flags;
    DistinctValues<std::uint32_t, std::uint32_t> energies;
    DistinctValues<NamedOption, std::string> contexts;
    DistinctValues<NamedOption, std::string> people;
    // Fixed estimates are keyed by their code, custom ones by their minutes.
    DistinctValues<CodeOption, std::pair<bool, std::uint32_t>> times;
    DistinctValues<std::string, std::string> tags;
    DistinctValues<std::uint32_t, std::uint32_t> dates;

    for (const auto& task : items()) {
        if (task->flag() > 0)
            flags.add(task->flag(), task->flag());
        if (task->energy() > 0)
            energies.add(task->energy(), task->energy());
        if (hasText(task->contextId()) && task->contextName())
            contexts.add(*task->contextId(), NamedOption(task->contextId(), task->contextName()));
        if (hasText(task->assignedToId()) && task->assignedName())
            people.add(*task->assignedToId(), NamedOption(task->assignedToId(), task->assignedName()));
        if (auto option = timeOption(*task)) {
            const bool custom = *option->id() == Time::CUSTOM;
            // The bool keeps a custom estimate of 2 minutes, {true, 2}, apart from the fixed
            // estimate with code 2, {false, 2}.
            times.add({custom, custom ? option->value() : *option->id()}, *option);
        }
        if (hasText(task->tags()))
            for (auto& tag : task->tagsArray())
                tags.add(tag, tag);
        if (const std::uint32_t code = limits.codeOf(task->dueDate()); code != FilterDate::NONE)
            dates.add(code, code);
    }

    flags_.setSource(flags.take());
    energies_.setSource(energies.take());
    times_.setSource(times.take());
    tags_.setSource(tags.take());
    contexts_.setSource(contexts.take());
    people_.setSource(people.take());
    dates_.setSource(dates.take());

    // Sent after all seven option lists are replaced, so a listener to this event never reads a
    // mix of old and new.
    platform::events::Event changed(FILTERS_CHANGE);
    dispatchEvent(changed);
}

} // namespace tivora::model
