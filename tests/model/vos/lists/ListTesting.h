/*
 * Builds tasks for the list tests and turns what a list holds or announces into plain strings and
 * day values that can be compared with literals. A test makes its tasks, puts them in a list and
 * then attaches a recorder, which logs only what is announced from that point on. The recorder
 * shares the id formatting used for whole lists, so both show a task in the same way.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/TaskListEvent.h"
#include "model/vos/Task.h"
#include "model/vos/lists/TaskList.h"
#include "platform/collections/CollectionChangeEvent.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::model::testing {

using TaskPtr = std::shared_ptr<Task>;

inline TaskPtr makeTask(const std::string& id, std::uint32_t priority = 0, bool done = false)
{
    auto task = std::make_shared<Task>();
    task->setId(id);
    task->setPriority(priority);
    task->setIsDone(done);
    return task;
}

// The ids of the tasks, in their order.
template <typename Tasks> std::vector<std::string> idsOf(const Tasks& tasks)
{
    std::vector<std::string> ids;
    // A task without an id still takes a slot, as "?", so positions and length match the list.
    for (const auto& task : tasks)
        ids.push_back(task->id().value_or("?"));
    return ids;
}

// "id:priority" of each task, in their order.
template <typename Tasks> std::vector<std::string> prioritiesOf(const Tasks& tasks)
{
    std::vector<std::string> entries;
    for (const auto& task : tasks)
        entries.push_back(task->id().value_or("?") + ":" + std::to_string(task->priority()));
    return entries;
}

// Every announcement of a task list, in order: "add A 2", "remove A 0", "filtersChanged",
// "push A", "pop A".
class ListEvents
{
public:
    // The handlers capture this, so the recorder must stay at the address where it was built.
    explicit ListEvents(TaskList& list)
    {
        using Change = TaskList::Event;
        subscriptions_.push_back(list.listen(Change::COLLECTION_CHANGE, [this](platform::events::Event& event) {
            auto& change = platform::events::as<Change>(event);
            const char* kind = change.kind == platform::collections::CollectionChangeKind::Add      ? "add"
                               : change.kind == platform::collections::CollectionChangeKind::Remove ? "remove"
                                                                                                    : "other";
            // Only the first item is logged, and front() needs at least one; inserting b at index
            // 2 gives "add b 2".
            entries.push_back(std::string(kind) + " " + idsOf(change.items).front() + " " +
                              std::to_string(change.location));
        }));
        subscriptions_.push_back(list.listen(
            TaskList::FILTERS_CHANGE, [this](platform::events::Event& event) { entries.push_back(event.type); }));
        for (const char* type : {events::TaskListEvent::PUSH, events::TaskListEvent::POP})
            subscriptions_.push_back(list.listen(type, [this](platform::events::Event& event) {
                auto& listEvent = platform::events::as<events::TaskListEvent>(event);
                entries.push_back(event.type + " " + listEvent.task->id().value_or("?"));
            }));
    }

    std::vector<std::string> entries;

private:
    // Declared after entries and so destroyed before it.
    std::vector<platform::events::Subscription> subscriptions_;
};

// The day values around a local day, and its local midnights.
struct Days
{
    explicit Days(platform::date::TimePoint now)
        : today(platform::date::dayValue(now)), yesterday(today - oneDay), tomorrow(today + oneDay)
    {}

    static constexpr std::chrono::hours oneDay{24};

    // Negative counts go back: plus(-3) is 72 hours before today.
    platform::date::TimePoint plus(int days) const { return today + days * oneDay; }

    // Must stay declared before the other two, which are computed from it during initialisation.
    platform::date::TimePoint today;
    platform::date::TimePoint yesterday;
    platform::date::TimePoint tomorrow;
};

} // namespace tivora::model::testing
