#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/vos/Task.h"
#include "model/vos/lists/CodeOption.h"
#include "model/vos/lists/NamedOption.h"
#include "platform/collections/ObservableList.h"
#include "platform/date/Clock.h"

namespace tivora::model {

// A list of tasks as a screen shows it: an observable list of the shared Task
// instances (membership and position by identity) that knows which tasks belong in it,
// keeps undone tasks by priority (high first) before done ones, makes new tasks with
// its defaults, carries the edit marks of its rows and offers the values its tasks can
// be filtered by. The plain list serves searches and filtered views; each bucket and
// grouping has a subclass.
//
// Announcements, on the list itself and each after its change: the observable list's
// "collectionChange" for every insertion and removal, "filtersChanged" after the option
// lists were rebuilt, and a TaskListEvent "push" or "pop" for a task that arrived or left.
class TaskList : public platform::collections::ObservableList<std::shared_ptr<Task>>
{
public:
    using TaskPtr = std::shared_ptr<Task>;
    using Text = std::optional<std::string>;
    using TimePoint = platform::date::TimePoint;
    template <typename T> using OptionList = platform::collections::ObservableList<T>;

    static constexpr const char* FILTERS_CHANGE = "filtersChanged";

    // Holds `tasks` in the given order (that of the list query) and builds the option lists.
    explicit TaskList(std::vector<TaskPtr> tasks = {}, Text id = std::nullopt, Text userId = std::nullopt);
    ~TaskList() override;
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    // The id of the section the list belongs to ("today", "projects"); none for a filtered view.
    const Text& id() const { return id_; }
    // The owner of every task the list creates.
    const Text& userId() const { return userId_; }

    // The screen's heading: "" unless the list names its project, context or tag.
    virtual std::string title() const;

    // After a change that kept the task's done flag and priority: a task that now belongs
    // joins (without "push"), one that no longer belongs leaves with a "pop", one that
    // stays keeps its place. Returns whether the task belongs.
    virtual bool taskUpdated(const TaskPtr& task);
    // After the done flag changed: the task leaves and, when it still belongs, comes back
    // at its place by the order rule. Announces no "pop".
    virtual void taskDoneUpdated(const TaskPtr& task);
    // After the priority changed: the same as taskDoneUpdated.
    virtual void taskOrderUpdated(const TaskPtr& task);
    // Adds a task that belongs and, unless `silent`, announces a "push". It does not look
    // for the task in the list: a task pushed twice is held twice.
    virtual void push(const TaskPtr& task, bool silent = false);
    // Inserts at the task's place by the order rule and rebuilds the option lists, without
    // testing membership.
    virtual void addTask(const TaskPtr& task);
    // The membership test, with today's day value read now, or given by a caller that
    // tests many tasks.
    bool taskBelongs(const Task& task) const;
    virtual bool taskBelongs(const Task& task, TimePoint today) const;

    // The selected tasks, in list order.
    virtual std::vector<TaskPtr> getSelected() const;
    virtual void unSelectAll();
    // On every task: insertable off, editable to `on`, selected off.
    virtual void setEditMode(bool on);
    // Sets insertable on the tasks that are editable and not selected.
    virtual void setInsertMode(bool on);
    // A new task with the list's owner and defaults; the list does not hold it.
    virtual TaskPtr createTask() const;

    // The distinct values of the tasks, in the order of their first appearance. The lists
    // stay the same objects; each rebuild replaces their contents.
    OptionList<std::uint32_t>& flags() { return flags_; }
    OptionList<std::uint32_t>& energies() { return energies_; }
    // Fixed estimates by code (1 to 3); custom ones as code 4 with their minutes in `value`.
    OptionList<CodeOption>& times() { return times_; }
    OptionList<std::string>& tags() { return tags_; }
    OptionList<NamedOption>& contexts() { return contexts_; }
    OptionList<NamedOption>& people() { return people_; }
    // The FilterDate codes of the due dates, each due date under its first range only.
    OptionList<std::uint32_t>& dates() { return dates_; }

    // While a hold is open the option lists are not rebuilt after each change; when the
    // last hold ends they are rebuilt once, and "filtersChanged" announced once, if a
    // change asked for it. A bulk change that adds thousands of tasks to one list would
    // otherwise rebuild them from every task after each one.
    void holdFilters();
    void releaseFilters();

protected:
    // Empties the option lists, fills them in one pass and announces "filtersChanged".
    void resetFilters();

private:
    Text id_;
    Text userId_;
    OptionList<std::uint32_t> flags_;
    OptionList<std::uint32_t> energies_;
    OptionList<CodeOption> times_;
    OptionList<std::string> tags_;
    OptionList<NamedOption> contexts_;
    OptionList<NamedOption> people_;
    OptionList<std::uint32_t> dates_;
    int filterHolds_ = 0;
    bool filtersStale_ = false;
};

} // namespace tivora::model
