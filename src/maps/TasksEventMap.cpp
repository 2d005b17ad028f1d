/*
 * Routes task requests between the events, the store and the tasks manager. The usual path of a
 * write is store first, then the tasks manager, whose change results go to the sync engine, then
 * notices, result events and fresh grouping counts. Bulk edits differ: the tasks are changed in
 * memory first and then written together by saveTogether. Loads are driven by two tables, and
 * reloads asked for in one turn are collected in reloads_ and read with one query, which a posted
 * function starts if the map is still alive.
 */
#include "maps/TasksEventMap.h"

#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "events/BulkEditEvent.h"
#include "events/BulkEditStateEvent.h"
#include "events/ContextCollectionEvent.h"
#include "events/NavigationEvent.h"
#include "events/ProjectCollectionEvent.h"
#include "events/RecurringDateEvent.h"
#include "events/RecurringTaskEvent.h"
#include "events/TagCollectionEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskEvent.h"
#include "events/TaskStateEvent.h"
#include "maps/FailedChangeMessages.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"
#include "platform/sql/Row.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"
#include "shell/Notices.h"
#include "sync/SyncManager.h"

namespace tivora::maps {

namespace {

using business::TasksManager;
using data::BatchResult;
using data::TaskDAO;
using data::TasksGateway;
using events::BulkEditEvent;
using events::BulkEditStateEvent;
using events::TaskCollectionEvent;
using events::TaskEvent;
using events::TaskStateEvent;
using platform::async::Fault;
using NS = model::NavigationSection;
using Rows = TasksManager::Rows;

// The bucket loads: request, the list query's section and the setter of its rows.
struct BucketLoad
{
    const char* request;
    const char* sectionId;
    // The setter takes its rows by value, so a bucket keeps its own copy of the answer.
    void (TasksManager::*setter)(Rows);
};

// A new bucket needs one row here and no handler of its own; routeLoads registers one handler per
// row.
constexpr BucketLoad BUCKET_LOADS[] = {
    {TaskCollectionEvent::GET_INBOX, NS::INBOX, &TasksManager::setInboxTasks},
    {TaskCollectionEvent::GET_TODAY, NS::TODAY, &TasksManager::setTodayTasks},
    {TaskCollectionEvent::GET_NEXT, NS::NEXT, &TasksManager::setNextTasks},
    {TaskCollectionEvent::GET_WAITING, NS::WAITING, &TasksManager::setWaitingTasks},
    {TaskCollectionEvent::GET_ARCHIVED, NS::ARCHIVES, &TasksManager::setArchivedTasks},
    {TaskCollectionEvent::GET_DELETED, NS::TRASH, &TasksManager::setTrashedTasks},
    {TaskCollectionEvent::GET_DELAYED, NS::BACKBURNER, &TasksManager::setDelayedTasks},
    {TaskCollectionEvent::GET_REPEATING, NS::REPEATING, &TasksManager::setRepeatingTasks},
};

// The loads of one project's, context's or tag's list, keyed by its id.
struct ItemLoad
{
    const char* request;
    // The query and the setter of a row must belong to the same grouping, as both are called with
    // the same id.
    TasksGateway::Token (TasksGateway::*query)(const std::string&);
    void (TasksManager::*setter)(const std::string&, Rows);
};

constexpr ItemLoad ITEM_LOADS[] = {
    {TaskCollectionEvent::GET_PROJECT, &TasksGateway::getByProject, &TasksManager::setProjectTasks},
    {TaskCollectionEvent::GET_CONTEXT, &TasksGateway::getByContext, &TasksManager::setContextTasks},
    {TaskCollectionEvent::GET_TAG, &TasksGateway::getByTag, &TasksManager::setTagTasks},
};

// Items of a request that are not of the expected type are skipped, not thrown.
template <typename T> std::vector<T> itemsOf(const std::vector<std::any>& items)
{
    std::vector<T> out;
    // The pointer form of any_cast gives null on a mismatch where the value form throws. The match
    // is exact: an item holding a const char* is not found when T is std::string.
    for (const auto& item : items)
        if (const auto* value = std::any_cast<T>(&item))
            out.push_back(*value);
    return out;
}

// Works for any event type that can be built from its type string and has a result member
// assignable from std::any.
template <typename E> E resultEvent(const char* type, std::any result)
{
    E event(type);
    event.result = std::move(result);
    return event;
}

} // namespace

TasksEventMap::TasksEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    routeTaskRequests();
    routeLoads();
    routeDayChange();
    routeBulkRequests();
    routeRepeating();
}

// The add and save handlers keep the shared task until the store answers, so the manager receives
// the very object the requester holds, not a copy read back from the store.
void TasksEventMap::routeTaskRequests()
{
    on<TaskEvent>(TaskEvent::ADD, [this](TaskEvent& event) {
        auto task = event.task;
        if (!task)
            return;
        // This comes before the insert because insertRow reads the task at once; a change made to
        // it later would not be in the stored row.
        get<shell::GlobalStateManager>().setUser(task);
        call(
            get<TaskDAO>().insertRow(*task),
            [this, task](const BatchResult&) {
                auto result = get<TasksManager>().taskAdded(task);
                toSync(result);
                notice(result.message);
                get<business::TagsManager>().tagsUsed(task->tags());
                announce(resultEvent<TaskStateEvent>(TaskStateEvent::ADD_RESULT, task));
                // The store already holds the task at this point, so the counts asked for here
                // include it. Started next to the insert, they could be read too early.
                refreshGroupings();
            },
            [this](const Fault&) {
                announce(TaskStateEvent(TaskStateEvent::ADD_ERROR));
                notStored(FailedChangeMessages::TASK_NOT_ADDED);
            });
    });
    on<TaskEvent>(TaskEvent::SAVE, [this](TaskEvent& event) {
        auto task = event.task;
        if (!task)
            return;
        call(
            get<TaskDAO>().updateRow(*task),
            [this, task](const BatchResult&) {
                auto results = get<TasksManager>().taskUpdated(task);
                toSync(results);
                // One save can yield several changes. They all go to the sync engine but only the
                // first one's message is shown, and front() on an empty list would be undefined,
                // hence the test.
                if (!results.empty())
                    notice(results.front().message);
                get<business::TagsManager>().tagsUsed(task->tags());
                announce(resultEvent<TaskStateEvent>(TaskStateEvent::SAVE_RESULT, task));
                refreshGroupings();
            },
            [this](const Fault&) {
                announce(TaskStateEvent(TaskStateEvent::SAVE_ERROR));
                notStored(FailedChangeMessages::TASK_NOT_SAVED);
            });
    });
    on<TaskEvent>(TaskEvent::DELETE, [this](TaskEvent& event) {
        auto task = event.task;
        if (!task)
            return;
        // The tasks manager lets go of the task only in the answer, so a task whose deletion fails
        // stays in its lists.
        call(get<TaskDAO>().deleteRow(*task), [this, task](const BatchResult&) {
            auto result = get<TasksManager>().taskDeleted(task);
            toSync(result);
            notice(result.message);
        });
    });
    // A due occurrence becomes a task and uses up its date; nothing is shown.
    on<TaskEvent>(TaskEvent::ADD_OCCURRENCE, [this](TaskEvent& event) {
        auto task = event.task;
        if (!task)
            return;
        call(get<TaskDAO>().insertRow(*task), [this, task](const BatchResult&) {
            // Two separate changes are reported, the new task first and then what occurrenceAdded
            // returns for the date it came from.
            auto& manager = get<TasksManager>();
            toSync(manager.taskAdded(task));
            toSync(manager.occurrenceAdded(task));
        });
    });
    // A task stored by a pull is read again; what the service sent is not logged back.
    // The reloads asked for in one turn (a fetch's tasks, one request each) are read
    // with one query, and the tasks manager takes them together, so it asks for each
    // counter once for all of them.
    on<TaskEvent>(TaskEvent::RELOAD, [this](TaskEvent& event) {
        if (!event.task || !event.task->id())
            return;
        // The id is queued before the size is tested, so a size of 1 marks the first request of a
        // turn. With reloads for tasks 7, 8 and 9, the first posts the read and the other two just
        // join the list, giving one query for three ids.
        reloads_->ids.push_back(*event.task->id());
        if (reloads_->ids.size() == 1)
            get<TasksGateway>().runLoop().post([this, batch = reloads_] {
                // The posted function can run after this map is gone, so it asks its own copy of
                // the batch pointer before it touches the map.
                if (batch->alive)
                    reloadTogether();
            });
    });
    on<TaskEvent>(TaskEvent::ORDER, [this](TaskEvent& event) { get<TasksManager>().orderTask(event.task); });
    for (const char* type : {TaskEvent::VIEW, TaskEvent::SELECT})
        on<TaskEvent>(type, [this](TaskEvent& event) {
            // The task is set before the screen change is announced, so the edit screen finds it
            // in place when GO_TO is handled.
            get<shell::GlobalStateManager>().setEditableTask(event.task);
            announce(events::NavigationEvent(events::NavigationEvent::GO_TO, false, false, NS::TASK_EDIT_MAIN));
        });
}

void TasksEventMap::routeLoads()
{
    // The table row is copied into each handler, since the loop variable is gone by the time a
    // request arrives.
    for (const auto& load : BUCKET_LOADS)
        on<TaskCollectionEvent>(load.request, [this, load](TaskCollectionEvent&) {
            // The parentheses around the member pointer expression are required: a call binds
            // tighter than the .* operator.
            call(get<TasksGateway>().getBySection(load.sectionId),
                 [this, load](const Rows& rows) { (get<TasksManager>().*load.setter)(rows); });
        });
    for (const auto& load : ITEM_LOADS)
        on<TaskCollectionEvent>(load.request, [this, load](TaskCollectionEvent& event) {
            // The id must be held as exactly std::string. A string literal put into the event
            // would be a const char* and the request would be dropped.
            const auto* id = std::any_cast<std::string>(&event.itemId);
            if (!id)
                return;
            call((get<TasksGateway>().*load.query)(*id),
                 [this, load, id = *id](const Rows& rows) { (get<TasksManager>().*load.setter)(id, rows); });
        });
    on<TaskCollectionEvent>(TaskCollectionEvent::GET_FUTURE, [this](TaskCollectionEvent& event) {
        // Two things can be missing, a day of the right type in the event and the object its
        // pointer refers to; either one ends the request before the double dereference.
        const auto* day = std::any_cast<TasksManager::DayPtr>(&event.itemId);
        if (!day || !*day)
            return;
        // The pointer is copied into the handler because the variable day points into the event,
        // which need not outlive this call. The answer holds several keyed results, of which the
        // rows under DAY_KEY are taken.
        call(get<TasksGateway>().getByDate(**day), [this, day = *day](const data::KeyedResult& answer) {
            get<TasksManager>().setFutureTasks(day, answer.rowsAs<model::Task>(TasksGateway::DAY_KEY));
        });
    });
    on<TaskCollectionEvent>(TaskCollectionEvent::SEARCH, [this](TaskCollectionEvent& event) {
        // The text travels with the query, so the manager can tell which search the rows answer
        // when a newer one has been started meanwhile. A request without text searches for an
        // empty one.
        const auto text = event.searchString.value_or("");
        call(get<TasksGateway>().getBySearch(text),
             [this, text](const Rows& rows) { notice(get<TasksManager>().setSearchTasks(text, rows)); });
    });
}

void TasksEventMap::routeDayChange()
{
    on<TaskCollectionEvent>(TaskCollectionEvent::PROCESS_ARCHIVES, [this](TaskCollectionEvent&) {
        call(get<TasksGateway>().getTasksToArchive(),
             [this](const Rows& rows) { get<TasksManager>().archiveTasks(rows); });
        // The purges stand outside the answer handler: they do not wait for the tasks above to be
        // archived, and what they return is not used here.
        get<TaskDAO>().purgeArchives();
        get<TaskDAO>().purgeDatesFromDeletedTasks();
    });
    on<TaskCollectionEvent>(TaskCollectionEvent::PROCESS_REPEATING, [this](TaskCollectionEvent&) {
        // The handler for this event is registered in routeRepeating. The query below is not
        // chained to its answer, so creating occurrences must not count on the new dates being
        // stored already.
        announce(TaskCollectionEvent(TaskCollectionEvent::PROCESS_REPEATING_DATES));
        call(get<TasksGateway>().getOcurrencesToCreate(),
             [this](const Rows& rows) { get<TasksManager>().createOccurrencies(rows.value_or(Tasks{})); });
    });
    on<TaskCollectionEvent>(TaskCollectionEvent::PROCESS_DATE_CHANGE, [this](TaskCollectionEvent&) {
        // The day has changed but the tasks have not, so nothing is written: the lists, the date
        // counters and the groupings are only asked to refresh.
        get<TasksManager>().refreshLists();
        get<shell::NavigationManager>().refreshDateStats();
        refreshGroupings();
    });
}

void TasksEventMap::routeBulkRequests()
{
    // The step shared by the bulk edits: saveTogether calls it with the saved tasks once the store
    // has answered and sends the changes it returns to the sync engine.
    const Follower updated = [this](const Tasks& tasks) { return get<TasksManager>().tasksUpdated(tasks); };

    on<BulkEditEvent>(BulkEditEvent::MOVE, [this, updated](BulkEditEvent& event) {
        if (!event.moveTo)
            return;
        // Moving comes before saving because saveTogether writes the tasks as they stand; in the
        // other order the store would receive their old section.
        get<TasksManager>().moveTasks(event.items, *event.moveTo);
        saveTogether(event.items, updated, [this] { refreshGroupings(); });
    });
    on<BulkEditEvent>(BulkEditEvent::DELETE, [this, updated](BulkEditEvent& event) {
        // Deleting in bulk is a move to the trash followed by an update, so the rows stay in the
        // store and RESTORE can bring them back.
        get<TasksManager>().moveTasks(event.items, ui::Section(std::string(NS::TRASH)));
        saveTogether(event.items, updated, [this] { refreshGroupings(); });
    });
    on<BulkEditEvent>(BulkEditEvent::MOVE_NO_UI, [this, updated](BulkEditEvent& event) {
        if (!event.moveTo)
            return;
        get<TasksManager>().moveTasks(event.items, *event.moveTo);
        // The same as MOVE but for the last step: no groupings are refreshed afterwards, so a
        // caller that needs new counts has to ask for them.
        saveTogether(event.items, updated);
    });
    on<BulkEditEvent>(BulkEditEvent::RESTORE, [this, updated](BulkEditEvent& event) {
        get<TasksManager>().restoreTasks(event.items);
        // A request without tasks announces neither RESTORE_RESULT nor RESTORE_ERROR, because
        // saveTogether returns before it reaches either function.
        saveTogether(
            event.items, updated, [this] { announce(BulkEditStateEvent(BulkEditStateEvent::RESTORE_RESULT)); },
            [this] { announce(BulkEditStateEvent(BulkEditStateEvent::RESTORE_ERROR)); });
    });
    // The items must carry their new order when the event is sent, since they are written without
    // being changed here.
    on<BulkEditEvent>(BulkEditEvent::ORDER,
                      [this, updated](BulkEditEvent& event) { saveTogether(event.items, updated); });
    // The store removes whatever is in the trash, whichever tasks the request names.
    on<BulkEditEvent>(BulkEditEvent::EMPTY_TRASH, [this](BulkEditEvent&) {
        call(
            get<TaskDAO>().emptyTrash(),
            [this](const BatchResult& answer) {
                // The manager works from the store's answer, not from its own trash list, so it
                // reports what was really removed, and it does so before EMPTY_RESULT goes out.
                toSync(get<TasksManager>().trashEmptied(answer));
                announce(BulkEditStateEvent(BulkEditStateEvent::EMPTY_RESULT));
            },
            [this](const Fault&) { announce(BulkEditStateEvent(BulkEditStateEvent::EMPTY_ERROR)); });
    });
    // The instances of a master removed with the trash live on as plain tasks.
    on<TaskStateEvent>(TaskStateEvent::MASTER_DELETE_RESULT, [this, updated](TaskStateEvent& event) {
        const auto* master = std::any_cast<platform::sql::Row>(&event.result);
        // The count test guards the at call below, which throws for a column the row does not
        // have.
        if (!master || !master->count("id"))
            return;
        const auto id = platform::fields::toText(master->at("id"));
        call(get<TasksGateway>().getTasksWithRelatedItem("master", id), [this, updated](const Rows& answer) {
            Rows rows = answer;
            // The manager handles the instances before they are written, so the save stores them
            // as masterDeleted leaves them. Without rows the list is empty and saveTogether does
            // nothing.
            get<TasksManager>().masterDeleted(rows);
            saveTogether(rows.value_or(Tasks{}), updated);
        });
    });
}

void TasksEventMap::routeRepeating()
{
    // The common end of the paths that write dates: the daily run, extending, resetting and adding
    // one date. The changes go to the sync engine before repeatingAdded tells the manager that the
    // dates are there.
    auto datesWritten = [this](const BatchResult& answer) {
        auto& manager = get<TasksManager>();
        toSync(manager.repeatingDatesCreated(answer));
        manager.repeatingAdded();
    };
    // Two store calls in a row: the rules come in, the manager works out the dates they still
    // need, and those are written in one insert. An answer without rules counts as an empty list.
    auto writeDatesAhead = [this, datesWritten](const data::Rows<model::Recurrence>& rules) {
        auto items = get<TasksManager>().createRepeatingDates(rules.value_or(data::RowList<model::Recurrence>{}));
        call(get<TaskDAO>().insertMultipleDates(items), datesWritten);
    };

    on<TaskCollectionEvent>(TaskCollectionEvent::PROCESS_REPEATING_DATES,
                            [this, writeDatesAhead](TaskCollectionEvent&) {
                                call(get<TasksGateway>().getRecurringDatesToCreate(), writeDatesAhead);
                            });
    on<events::RecurringTaskEvent>(
        events::RecurringTaskEvent::EXTEND_DATES, [this, writeDatesAhead](events::RecurringTaskEvent& event) {
            // The requested start goes to the query; the daily run above calls the same query
            // without one and so uses its default.
            call(get<TasksGateway>().getRecurringDatesToCreate(event.startOn), writeDatesAhead);
        });
    on<events::RecurringTaskEvent>(events::RecurringTaskEvent::RESET, [this, datesWritten](
                                                                          events::RecurringTaskEvent& event) {
        // Without a start the reset begins at today's day value, while a missing end is passed on
        // as missing. Items that do not hold a TimePoint are left out by itemsOf.
        const auto startOn = event.startOn.value_or(platform::date::todayDayValue());
        call(get<TaskDAO>().resetOccurrencies(event.taskId.value_or(""), event.userId.value_or(""),
                                              itemsOf<platform::date::TimePoint>(event.items), startOn, event.endOn),
             datesWritten);
    });
    on<events::RecurringTaskEvent>(
        events::RecurringTaskEvent::UPDATE_INSTANCES, [this](events::RecurringTaskEvent& event) {
            // The masters are taken out of the event now and kept by value, because they are
            // needed again when the stored instances arrive.
            auto masters = itemsOf<TasksManager::TaskPtr>(event.items);
            call(get<TasksGateway>().getRepeatingInstances(event.taskId.value_or(""), event.userId.value_or("")),
                 [this, masters](const Rows& rows) { get<TasksManager>().updateOccurrences(masters, rows); });
        });
    // The next date of a rule that starts on completion is written the way the dates
    // ahead are, so that change capture hears of it and of the rule's last date.
    on<events::RecurringDateEvent>(
        events::RecurringDateEvent::ADD, [this, datesWritten](events::RecurringDateEvent& event) {
            if (!event.date)
                return;
            // The single date is first turned into the item form insertMultipleDates expects,
            // which lets datesWritten handle the answer unchanged.
            call(get<TaskDAO>().insertMultipleDates(TasksManager::repeatingDateItems(*event.date)), datesWritten);
        });
}

TasksEventMap::~TasksEventMap()
{
    // A read may still be posted on the run loop. Its function holds the batch, finds alive false
    // and leaves this destroyed map untouched.
    reloads_->alive = false;
}

void TasksEventMap::reloadTogether()
{
    // The list is emptied before the query starts, so a reload that arrives while it runs sees a
    // size of 1 again and posts a read of its own.
    auto ids = std::exchange(reloads_->ids, {});
    call(get<TasksGateway>().getByIds(ids), [this, ids](const Rows& rows) {
        // In the order they were asked for, as one reload after the other took them.
        std::map<std::string, TasksManager::TaskPtr> stored;
        // The rows can come back in any order, so they are keyed by id first. Rows that are null
        // or have no id cannot be matched and are skipped.
        for (const auto& row : rows.value_or(Tasks{}))
            if (row && row->id())
                stored.emplace(*row->id(), row);
        Tasks reloaded;
        // Asked for 9, 7, 8 with 7 no longer stored, this gives the tasks 9 and 8 in that order.
        // An id asked for twice puts the same task in the list twice.
        for (const auto& id : ids)
            if (auto found = stored.find(id); found != stored.end())
                reloaded.push_back(found->second);
        get<TasksManager>().tasksReloaded(reloaded);
    });
}

void TasksEventMap::saveTogether(Tasks tasks, Follower follower, std::function<void()> then,
                                 std::function<void()> onFault)
{
    // With nothing to save the store is not called, and neither then nor onFault runs; callers
    // must not rely on one of them being called.
    if (tasks.empty())
        return;
    call(
        get<TaskDAO>().updateRowsTogether(tasks),
        [this, tasks, follower = std::move(follower), then = std::move(then)](const BatchResult&) {
            // The follower runs before then, so the manager and the sync engine know of the change
            // by the time groupings are refreshed or a result is announced.
            toSync(follower(tasks));
            if (then)
                then();
        },
        [onFault = std::move(onFault)](const Fault&) {
            if (onFault)
                onFault();
        });
}

void TasksEventMap::toSync(const model::ChangeResult& result)
{
    get<sync::SyncManager>().itemChanged(result);
}

void TasksEventMap::toSync(const Results& results)
{
    // The changes of one write are handed over in a single call, so the engine sees them as a
    // group and not one at a time.
    get<sync::SyncManager>().itemsChanged(results);
}

void TasksEventMap::notice(const std::optional<std::string>& message)
{
    if (message && !message->empty())
        get<shell::Notices>().show(*message);
}

void TasksEventMap::notStored(const char* title)
{
    get<shell::Notices>().showError(title, FailedChangeMessages::TEXT);
}

// Starts three queries, which is why the bulk paths call it once for the whole batch and not for
// each task. Projects and contexts are loaded in full, while tags are recounted into the objects
// already held.
void TasksEventMap::refreshGroupings()
{
    announce(events::ProjectCollectionEvent(events::ProjectCollectionEvent::GET_ALL));
    announce(events::ContextCollectionEvent(events::ContextCollectionEvent::GET_ALL));
    announce(events::TagCollectionEvent(events::TagCollectionEvent::UPDATE_STATS));
}

} // namespace tivora::maps
