#pragma once

#include <memory>
#include <vector>

#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "model/vos/lists/CodeOption.h"
#include "model/vos/lists/DueDateLimits.h"
#include "model/vos/lists/NamedOption.h"

namespace tivora::ui {

// The filter choices of a list screen. Each array holds the options chosen for one
// filter (the screens put in at most one and empty it to clear the filter); a task
// passes when every non-empty filter has an option that matches it.
class TaskFilter
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;

    // By contextId.
    std::vector<model::NamedOption> contexts;
    // By energy code.
    std::vector<model::CodeOption> energy;
    // By flag code.
    std::vector<model::CodeOption> flag;
    // By time code; code 4 by the custom minutes in `value`.
    std::vector<model::CodeOption> time;
    // By assignedToId.
    std::vector<model::NamedOption> people;
    // By any id of the task's tags.
    std::vector<std::shared_ptr<model::Tag>> tag;
    // By the FilterDate range of the due date.
    std::vector<model::CodeOption> date;

    // Tests the filters in the order contexts, energy, date, flag, time, tag, people. A
    // rejected task is unselected, so a bulk action never touches a task the filter hides.
    bool matches(model::Task& task) const;
    bool matches(model::Task& task, const model::DueDateLimits& limits) const;
    // The tasks that pass, in their order, with the clock read once.
    std::vector<TaskPtr> filter(const std::vector<TaskPtr>& tasks) const;
    bool hasFilters() const;
};

} // namespace tivora::ui
