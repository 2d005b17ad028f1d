/*
 * Decides which tasks a list shows: the filters are joined by "and", the options within one filter
 * by "or". Both filter and the one-argument matches end in the two-argument matches, which gets
 * its due-date limits from the caller and also unselects a task it rejects, so testing a task can
 * change it.
 */
#include "ui/model/TaskFilter.h"

#include <algorithm>
#include <string_view>

#include "model/constants/Time.h"

namespace tivora::ui {

namespace {

using model::CodeOption;
using model::NamedOption;
using model::Task;

template <typename Option, typename Test> bool passes(const std::vector<Option>& options, Test matchesOne)
{
    // The empty test is needed because std::any_of is false for an empty range, and an unset
    // filter would then reject every task.
    return options.empty() || std::any_of(options.begin(), options.end(), matchesOne);
}

bool hasTag(const Task& task, const model::Tag::Text& id)
{
    if (!task.tags() || !id)
        return false;
    std::string_view rest = *task.tags();
    while (true) {
        const auto comma = rest.find(',');
        // Whole ids are compared, comma to comma: "12,3" is tested as "12" and then "3", so the id
        // "2" does not match as it would in a substring search. Blanks around a comma are not
        // trimmed.
        if (rest.substr(0, comma) == *id)
            return true;
        if (comma == std::string_view::npos)
            return false;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace

bool TaskFilter::matches(Task& task) const
{
    return matches(task, model::DueDateLimits::current());
}

bool TaskFilter::matches(Task& task, const model::DueDateLimits& limits) const
{
    const bool accepted =
        passes(contexts, [&](const NamedOption& o) { return o.id() == task.contextId(); }) &&
        passes(energy, [&](const CodeOption& o) { return o.id() == task.energy(); }) &&
        passes(date, [&](const CodeOption& o) { return o.id() && limits.matches(*o.id(), task.dueDate()); }) &&
        passes(flag, [&](const CodeOption& o) { return o.id() == task.flag(); }) &&
        passes(time,
               [&](const CodeOption& o) {
                   // The custom option compares its minutes with the task's custom time and leaves
                   // the task's time code unread.
                   if (o.id() == model::Time::CUSTOM)
                       return o.value() == task.customTime();
                   return o.id() == task.time();
               }) &&
        passes(tag, [&](const std::shared_ptr<model::Tag>& t) { return t && hasTag(task, t->id()); }) &&
        passes(people, [&](const NamedOption& o) { return o.id() == task.assignedToId(); });
    if (!accepted)
        task.setSelected(false);
    return accepted;
}

std::vector<TaskFilter::TaskPtr> TaskFilter::filter(const std::vector<TaskPtr>& tasks) const
{
    // Shared by the whole loop, so two tasks with the same due date cannot get different answers
    // because the clock moved on. Each entry of `tasks` must be non-null.
    const auto limits = model::DueDateLimits::current();
    std::vector<TaskPtr> passing;
    for (const auto& task : tasks)
        if (matches(*task, limits))
            passing.push_back(task);
    return passing;
}

bool TaskFilter::hasFilters() const
{
    // A filter added to matches has to be added here too.
    return !contexts.empty() || !energy.empty() || !flag.empty() || !time.empty() || !people.empty() || !tag.empty() ||
           !date.empty();
}

} // namespace tivora::ui
