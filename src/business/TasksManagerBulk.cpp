// The changes of several tasks at once in TasksManager: the preparers that change
// copies before a bulk save, the followers of saves and pulls, the renames and
// deletions of groupings, and the resets of the lists.
#include <utility>

#include "business/TasksManager.h"
#include "events/BulkEditEvent.h"
#include "events/TaskEvent.h"
#include "events/TaskStateEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/sql/Row.h"
#include "utils/TaskOrderUtil.h"

namespace tivora::business {

namespace {

using model::ChangeResult;
using model::Task;
using NS = model::NavigationSection;

// A copy to change in place of a held instance: unselected and not in edit mode.
std::shared_ptr<Task> freshCopy(const Task& task)
{
    return std::make_shared<Task>(&task, true);
}

// Replaces each task for which `refers` holds by a copy changed by `change`.
template <typename Refers, typename Change>
void replaceReferring(TasksManager::Tasks& tasks, Refers refers, Change change)
{
    // Empty slots stay as they are, and so do tasks that `refers` turns down. For the rest only
    // the slot in `tasks` gets the new pointer. The old instance is never written to, so a list
    // that still holds it keeps showing the unchanged values.
    for (auto& task : tasks) {
        if (!task || !refers(*task))
            continue;
        auto copy = freshCopy(*task);
        change(*copy);
        task = std::move(copy);
    }
}

void appendAll(TasksManager::Results& into, TasksManager::Results&& more)
{
    for (auto& result : more)
        into.push_back(std::move(result));
}

} // namespace

void TasksManager::moveTasks(Tasks& tasks, const ui::Section& target)
{
    replaceReferring(
        tasks, [](const Task&) { return true; }, [&target](Task& copy) { moveTask(copy, target); });
}

// Changes the flags of the given task in place, so callers pass a copy, as moveTasks does. A
// section other than the five tested here leaves the task as it was.
void TasksManager::moveTask(Task& task, const ui::Section& target)
{
    const std::string id = target.id().value_or("");
    if (id == NS::NEXT) {
        // Next, Today and Backburner each write all three flags, so nothing is left over from the
        // section the task came from. A task from Today (processed and today set) that goes to
        // Backburner ends as processed, not today, delayed.
        task.setIsProcessed(true);
        task.setIsToday(false);
        task.setIsDelayed(false);
    } else if (id == NS::TODAY) {
        task.setIsProcessed(true);
        task.setIsToday(true);
        task.setIsDelayed(false);
    } else if (id == NS::BACKBURNER) {
        task.setIsToday(false);
        task.setIsProcessed(true);
        task.setIsDelayed(true);
    } else if (id == NS::ARCHIVES) {
        // The today and processed flags are left alone here: a task archived from Today keeps both
        // set and gains the archived flag.
        task.setIsArchived(true);
        task.setIsDelayed(false);
    } else if (id == NS::TRASH) {
        // Only the deleted flag is set. The other flags keep the task's former place, which is why
        // restoreTasks needs to clear no more than this one flag.
        task.setIsDeleted(true);
    }
}

void TasksManager::restoreTasks(Tasks& tasks)
{
    replaceReferring(
        tasks, [](const Task&) { return true; }, [](Task& copy) { copy.setIsDeleted(false); });
}

void TasksManager::projectDeleted(const model::Project& project, Tasks& tasks)
{
    // Only the id goes; the copy keeps the name it was read with.
    replaceReferring(
        tasks, [id = project.id()](const Task& task) { return task.projectId() == id; },
        [](Task& copy) { copy.setProjectId(std::nullopt); });
}

void TasksManager::contextDeleted(const model::Context& context, Tasks& tasks)
{
    replaceReferring(
        tasks, [id = context.id()](const Task& task) { return task.contextId() == id; },
        [](Task& copy) { copy.setContextId(std::nullopt); });
}

void TasksManager::contactDeleted(const model::Contact& contact, Tasks& tasks)
{
    replaceReferring(
        tasks, [id = contact.id()](const Task& task) { return task.assignedToId() == id; },
        [](Task& copy) {
            // The assignment date and the shared flag depend on the assignee, so they go together
            // with the id.
            copy.setAssignedToId(std::nullopt);
            copy.setAssignedOn(std::nullopt);
            copy.setIsShared(false);
        });
}

void TasksManager::archiveTasks(Rows tasks)
{
    if (!tasks || tasks->empty())
        return;
    events::BulkEditEvent request(events::BulkEditEvent::MOVE_NO_UI);
    request.items = held_.useDictionary(std::move(tasks));
    // The section carries nothing but its id, which is also all that moveTask reads from a target.
    request.moveTo = std::make_shared<ui::Section>(std::string(NS::ARCHIVES));
    appDispatcher_.dispatchEvent(request);
}

void TasksManager::orderTask(const TaskPtr& target)
{
    auto list = currentSectionTasks();
    if (!list)
        return;
    // An empty answer means there is nothing to save, so no event goes out. Otherwise the copies,
    // not the list's own tasks, are adjusted and sent.
    auto copies = utils::TaskOrderUtil::insertInto(*list, target);
    if (copies.empty())
        return;
    for (const auto& copy : copies) {
        copy->setEditable(false);
        copy->setSelected(false);
    }
    events::BulkEditEvent request(events::BulkEditEvent::ORDER);
    request.items = std::move(copies);
    appDispatcher_.dispatchEvent(request);
}

void TasksManager::tasksUpdatedRemotely(const Tasks& tasks)
{
    for (const auto& task : tasks) {
        events::TaskEvent request(events::TaskEvent::RELOAD, task);
        appDispatcher_.dispatchEvent(request);
    }
}

template <typename Follow> TasksManager::Results TasksManager::rebuildingFiltersOnce(Follow follow)
{
    // The set of lists is taken once, before `follow` runs, so each hold is matched by a release
    // on the same list even if `follow` changes which lists are held.
    const auto lists = held_.everyList();
    for (const auto& list : lists)
        list->holdFilters();
    Results results = follow();
    for (const auto& list : lists)
        list->releaseFilters();
    return results;
}

template <typename Follow> TasksManager::Results TasksManager::countingOnce(Follow follow)
{
    // A collection is already open, so an outer call will ask for the counts; this one only does
    // its work. Calls may therefore be nested, and the outermost one asks.
    if (heldCounters_)
        return follow();
    // The counts are read after every change of the call either way; asking once per
    // section spares the queue hundreds of identical counts after a bulk save. The
    // lists' filter options likewise are rebuilt once per list, not once per task.
    heldCounters_.emplace();
    Results results = rebuildingFiltersOnce(follow);
    // The sections are moved out and the collection is closed before the loop, so requestStats
    // runs with no collection open and the loop walks a container nobody else can reach.
    auto counters = std::move(*heldCounters_);
    heldCounters_.reset();
    for (const auto& section : counters)
        requestStats(section);
    return results;
}

TasksManager::Results TasksManager::tasksUpdated(const Tasks& tasks)
{
    return countingOnce([&] {
        Results results;
        for (const auto& task : tasks)
            appendAll(results, taskUpdated(task));
        return results;
    });
}

// Between holdRemoteCounting and releaseRemoteCounting the sections gather over several calls
// instead of being counted after each. If three pulls in a row all touch Today, its count is asked
// for at the release, not three times.
template <typename Follow> TasksManager::Results TasksManager::countingRemotely(Follow follow)
{
    if (!remoteCounters_ || heldCounters_)
        return countingOnce(follow);
    // The remote collection is lent to heldCounters_ while `follow` runs and is put back
    // afterwards with whatever was added. remoteCounters_ still has a value meanwhile, so the hold
    // counts as open throughout.
    heldCounters_ = std::move(*remoteCounters_);
    Results results = rebuildingFiltersOnce(follow);
    remoteCounters_ = std::move(*heldCounters_);
    heldCounters_.reset();
    return results;
}

void TasksManager::holdRemoteCounting()
{
    // Holds do not nest: a second one changes nothing, and the first release ends the hold.
    if (remoteCounters_)
        return;
    remoteCounters_.emplace();
    // The lists are remembered because held_ may have others by the time of the release, and those
    // whose filters were held must be the ones released.
    remoteHeldLists_ = held_.everyList();
    for (const auto& list : remoteHeldLists_)
        list->holdFilters();
}

void TasksManager::releaseRemoteCounting()
{
    if (!remoteCounters_)
        return;
    // Both members are emptied before the lists and counts are dealt with, so a new hold could
    // start from a clean state. The filters are released before any count is asked for.
    auto counters = std::move(*remoteCounters_);
    remoteCounters_.reset();
    for (const auto& list : std::exchange(remoteHeldLists_, {}))
        list->releaseFilters();
    for (const auto& section : counters)
        requestStats(section);
}

TasksManager::Results TasksManager::tasksReloaded(const Tasks& tasks)
{
    return countingRemotely([&] {
        Results results;
        for (const auto& task : tasks)
            appendAll(results, taskUpdated(task, false));
        return results;
    });
}

TasksManager::Results TasksManager::itemsDeletedRemotely(const std::vector<std::string>& ids)
{
    return countingRemotely([&] {
        Results results;
        // An id with no held task is passed over, so there may be fewer results than ids.
        for (const auto& id : ids)
            if (auto held = heldTask(id))
                results.push_back(taskDeleted(held));
        return results;
    });
}

TasksManager::Results TasksManager::tasksRestored(const Tasks& tasks)
{
    return countingOnce([&] { return restore(tasks); });
}

TasksManager::Results TasksManager::restore(const Tasks& tasks)
{
    Results results;
    for (const auto& task : tasks) {
        if (!task || !task->id())
            continue;
        // What the service holds until it hears of the restore: the task in the trash.
        auto held = heldTask(*task->id());
        // Copied before the trash and the other lists change, so the old side of the result keeps
        // the state from before the restore.
        auto before = std::make_shared<Task>(held ? *held : *task);
        if (!held)
            before->setIsDeleted(true);
        if (const auto& trash = held_.trash) {
            // Walks from the end because a removal shifts the entries behind it: with three
            // entries the order is 2, 1, 0, and removing 1 moves only the entry already checked.
            // Duplicates of the task all go.
            const auto& items = trash->items();
            for (std::size_t i = items.size(); i-- > 0;)
                if (items[i]->id() == task->id())
                    trash->removeItemAt(i);
        }
        auto restored = std::make_shared<Task>(*task);
        taskAdded(restored, true);
        // Reported as an update, since the task existed all along and only left the trash.
        ChangeResult result(ChangeResult::UPDATE);
        result.oldItem = std::move(before);
        result.newItem = std::move(restored);
        results.push_back(std::move(result));
    }
    return results;
}

TasksManager::Results TasksManager::trashEmptied(const data::BatchResult& answer)
{
    // The list is emptied whatever the answer holds; the entries below serve only to build the
    // results. Entries without data or with another id add none.
    setTrashedTasks(Tasks{});
    Results results;
    for (const auto& entry : answer) {
        if (!entry.data)
            continue;
        if (entry.id == "deleted_tasks") {
            const auto rows = entry.rowsAs<Task>();
            for (const auto& row : *rows) {
                ChangeResult deleted(ChangeResult::DELETE);
                deleted.oldItem = row;
                results.push_back(std::move(deleted));
                // A deleted master is also announced by an event of its own, which carries just
                // the id.
                if (row->isRecurringMaster()) {
                    events::TaskStateEvent removed(events::TaskStateEvent::MASTER_DELETE_RESULT);
                    removed.result = platform::sql::Row{{"id", platform::fields::toValue(row->id())}};
                    appDispatcher_.dispatchEvent(removed);
                }
            }
        } else if (entry.id == "deleted_dates") {
            const auto rows = entry.rowsAs<model::RecurrenceDate>();
            for (const auto& row : *rows) {
                ChangeResult deleted(ChangeResult::DELETE);
                deleted.oldItem = std::make_shared<model::RecurrenceDate>(row->id());
                results.push_back(std::move(deleted));
            }
        } else if (entry.id == "deleted_recurrences") {
            const auto rows = entry.rowsAs<model::Recurrence>();
            for (const auto& row : *rows) {
                // A rule is identified here by the task it belongs to, so its result carries the
                // task id alone.
                auto rule = std::make_shared<model::Recurrence>();
                rule->setTaskId(row->taskId());
                ChangeResult deleted(ChangeResult::DELETE);
                deleted.oldItem = std::move(rule);
                results.push_back(std::move(deleted));
            }
        }
    }
    return results;
}

// Unlike projectDeleted, which replaces tasks in a list it is given, a rename works directly on
// what held_ keeps and yields no results to save.
void TasksManager::projectUpdated(const model::Project& project)
{
    held_.renameProject(project);
}

void TasksManager::contextUpdated(const model::Context& context)
{
    held_.renameContext(context);
}

void TasksManager::contactUpdated(const model::Contact& contact)
{
    held_.renameContact(contact);
}

void TasksManager::tagUpdated(const model::Tag& tag)
{
    held_.renameTag(tag);
}

void TasksManager::refreshLists()
{
    // Dropped before the announcements, so a listener that reads at once does not get the old date
    // lists. Inbox, delayed, archives, trash, search and repeating are not announced here.
    held_.dropDateLists();
    for (const char* type :
         {TODAY_CHANGED, WAITING_CHANGED, NEXT_CHANGED, PROJECT_CHANGED, FUTURE_CHANGED, TAG_CHANGED, CONTEXT_CHANGED})
        announce(type);
}

void TasksManager::switchAccounts()
{
    // Must come before the announcements: a listener reading in answer to one would otherwise
    // still find the previous account's tasks.
    held_.clear();
    for (const char* type :
         {TODAY_CHANGED, INBOX_CHANGED, NEXT_CHANGED, WAITING_CHANGED, PROJECT_CHANGED, FUTURE_CHANGED, DELAYED_CHANGED,
          ARCHIVES_CHANGED, TRASHED_CHANGED, SEARCH_CHANGED, TAG_CHANGED, CONTEXT_CHANGED, REPEATING_CHANGED})
        announce(type);
}

} // namespace tivora::business
