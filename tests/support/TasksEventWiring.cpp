/*
 * Connects the events the app raises about tasks to the database calls and TasksManager methods
 * that serve them, and records what came of each for tests to look at. A typical handler copies
 * what it needs out of the event, starts a query or write through the gateway or DAO, and hands
 * the answer to the manager in a callback. Results collect in the shared `logged`, `notices`,
 * `errors`, `totals` and `countersAnswered` members. Callbacks capture copies instead of the
 * event, because the event is only a reference passed to the handler.
 */
#include "support/TasksEventWiring.h"

#include <any>
#include <functional>
#include <memory>

#include "business/TasksManager.h"
#include "data/Stats.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "events/BulkEditEvent.h"
#include "events/BulkEditStateEvent.h"
#include "events/NavigationEvent.h"
#include "events/RecurringDateEvent.h"
#include "events/RecurringTaskEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskEvent.h"
#include "events/TaskStateEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/sql/Row.h"

namespace tivora::test {

namespace {

using business::TasksManager;
using data::BatchResult;
using data::TaskDAO;
using data::TasksGateway;
using events::BulkEditEvent;
using events::TaskCollectionEvent;
using events::TaskEvent;
using model::ChangeResult;
using model::Task;
using platform::async::Fault;
using NS = model::NavigationSection;
using Rows = TasksManager::Rows;
using Tasks = TasksManager::Tasks;

// One row of the table that loads a whole section: the event type to listen for, the section to
// query, and the manager method that takes the rows. Loads that also need an item's id use
// ItemLoad instead.
struct BucketLoad
{
    const char* request;
    const char* sectionId;
    void (TasksManager::*setter)(Rows);
};

// A section is loaded on request by adding a row here, since wireLoads registers one handler per
// row. GET_DELAYED, for example, queries NS::BACKBURNER and passes the rows to setDelayedTasks.
constexpr BucketLoad bucketLoads[] = {
    {TaskCollectionEvent::GET_TODAY, NS::TODAY, &TasksManager::setTodayTasks},
    {TaskCollectionEvent::GET_INBOX, NS::INBOX, &TasksManager::setInboxTasks},
    {TaskCollectionEvent::GET_NEXT, NS::NEXT, &TasksManager::setNextTasks},
    {TaskCollectionEvent::GET_WAITING, NS::WAITING, &TasksManager::setWaitingTasks},
    {TaskCollectionEvent::GET_REPEATING, NS::REPEATING, &TasksManager::setRepeatingTasks},
    {TaskCollectionEvent::GET_ARCHIVED, NS::ARCHIVES, &TasksManager::setArchivedTasks},
    {TaskCollectionEvent::GET_DELETED, NS::TRASH, &TasksManager::setTrashedTasks},
    {TaskCollectionEvent::GET_DELAYED, NS::BACKBURNER, &TasksManager::setDelayedTasks},
};

// Like BucketLoad, but the query is itself a member pointer, because each kind of item has its own
// gateway method. The id goes to both the query and the setter, so the manager knows which item
// the rows belong to.
struct ItemLoad
{
    const char* request;
    TasksGateway::Token (TasksGateway::*query)(const std::string&);
    void (TasksManager::*setter)(const std::string&, Rows);
};

const ItemLoad itemLoads[] = {
    {TaskCollectionEvent::GET_PROJECT, &TasksGateway::getByProject, &TasksManager::setProjectTasks},
    {TaskCollectionEvent::GET_CONTEXT, &TasksGateway::getByContext, &TasksManager::setContextTasks},
    {TaskCollectionEvent::GET_TAG, &TasksGateway::getByTag, &TasksManager::setTagTasks},
};

} // namespace

// Registers every handler during construction, so the object reacts to events as soon as it
// exists. The handlers capture `this` and must not run after it is destroyed.
TasksEventWiring::TasksEventWiring(platform::events::EventDispatcher& app, platform::maps::InstanceRegistry& registry)
    : EventMap(app, registry)
{
    wireLoads();
    wireSingleChanges();
    wireBulkChanges();
    wireRepeating();
    wireDayChange();
}

// Keeps every result in `logged`, but shows at most one notice per call: the message of the first
// result, when it has one that isn't empty. Two results with messages "A" and "B" add two entries
// to `logged` and only "A" to `notices`.
void TasksEventWiring::log(std::vector<ChangeResult> results, bool showNotice)
{
    if (showNotice && !results.empty() && results.front().message && !results.front().message->empty())
        notices.push_back(*results.front().message);
    // Moving the results comes last because the notice above is still read from the first of them.
    for (auto& result : results)
        logged.push_back(std::move(result));
}

void TasksEventWiring::wireLoads()
{
    // `load` is captured by value, as the handler runs long after the loop variable is gone.
    for (const auto& load : bucketLoads)
        on<TaskCollectionEvent>(load.request, [this, load](TaskCollectionEvent&) {
            call(get<TasksGateway>().getBySection(load.sectionId),
                 [this, load](const Rows& rows) { (get<TasksManager>().*load.setter)(rows); });
        });
    for (const auto& load : itemLoads)
        on<TaskCollectionEvent>(load.request, [this, load](TaskCollectionEvent& event) {
            // The item id must be held as a std::string; any_cast throws std::bad_any_cast for any
            // other type, a string literal included.
            const auto id = std::any_cast<std::string>(event.itemId);
            call((get<TasksGateway>().*load.query)(id),
                 [this, load, id](const Rows& rows) { (get<TasksManager>().*load.setter)(id, rows); });
        });
    on<TaskCollectionEvent>(TaskCollectionEvent::GET_FUTURE, [this](TaskCollectionEvent& event) {
        // The same day pointer that was queried goes back to the manager with the rows, so the
        // answer is matched to the day that asked for it.
        auto day = std::any_cast<TasksManager::DayPtr>(event.itemId);
        call(get<TasksGateway>().getByDate(*day), [this, day](const data::KeyedResult& answer) {
            get<TasksManager>().setFutureTasks(day, answer.rowsAs<Task>(TasksGateway::DAY_KEY));
        });
    });
    on<TaskCollectionEvent>(TaskCollectionEvent::SEARCH, [this](TaskCollectionEvent& event) {
        // A missing search string is searched as an empty one. The text is captured so that the
        // manager gets it together with its rows.
        const auto text = event.searchString.value_or("");
        call(get<TasksGateway>().getBySearch(text), [this, text](const Rows& rows) {
            auto notice = get<TasksManager>().setSearchTasks(text, rows);
            if (!notice.empty())
                notices.push_back(notice);
        });
    });
}

void TasksEventWiring::wireSingleChanges()
{
    // The manager hears of the new task only after the insert succeeds. A failed insert leaves
    // just an entry in `errors`.
    on<TaskEvent>(TaskEvent::ADD, [this](TaskEvent& event) {
        auto task = event.task;
        call(
            get<TaskDAO>().insertRow(*task),
            [this, task](const BatchResult&) { log({get<TasksManager>().taskAdded(task)}, true); },
            [this](const Fault&) { errors.push_back(events::TaskStateEvent::ADD_ERROR); });
    });
    on<TaskEvent>(TaskEvent::SAVE, [this](TaskEvent& event) {
        auto task = event.task;
        call(
            get<TaskDAO>().updateRow(*task),
            [this, task](const BatchResult&) { log(get<TasksManager>().taskUpdated(task), true); },
            [this](const Fault&) { errors.push_back(events::TaskStateEvent::SAVE_ERROR); });
    });
    // Unlike ADD and SAVE, this passes no fault callback, so a failed delete adds nothing to
    // `errors` here.
    on<TaskEvent>(TaskEvent::DELETE, [this](TaskEvent& event) {
        auto task = event.task;
        call(get<TaskDAO>().deleteRow(*task),
             [this, task](const BatchResult&) { log({get<TasksManager>().taskDeleted(task)}, true); });
    });
    on<TaskEvent>(TaskEvent::ADD_OCCURRENCE, [this](TaskEvent& event) {
        auto task = event.task;
        call(get<TaskDAO>().insertRow(*task), [this, task](const BatchResult&) {
            auto& manager = get<TasksManager>();
            // The task is added before occurrenceAdded is called for it, and both results are
            // logged in that order, without a notice.
            auto added = manager.taskAdded(task);
            log({std::move(added), manager.occurrenceAdded(task)}, false);
        });
    });
    // Reloads after a pull are not logged and show nothing.
    on<TaskEvent>(TaskEvent::RELOAD, [this](TaskEvent& event) {
        // A task without an id is looked up with an empty one, and an absent row set reaches the
        // manager as an empty list.
        call(get<TasksGateway>().getById(event.task->id().value_or("")),
             [this](const Rows& rows) { get<TasksManager>().tasksReloaded(rows.value_or(Tasks{})); });
    });
    // Goes straight to the manager; no write is started here. The bulk ORDER handler is the one
    // that saves tasks.
    on<TaskEvent>(TaskEvent::ORDER, [this](TaskEvent& event) { get<TasksManager>().orderTask(event.task); });
    on<events::NavigationEvent>(events::NavigationEvent::GET_STATS, [this](events::NavigationEvent& event) {
        auto section = event.section;
        call(get<data::Stats>().getTotalsBySection(*section), [this, section](const data::KeyedResult& answer) {
            // Counts every answer, including those without rows, so a test can tell a total of 0
            // from a section that was never answered.
            ++countersAnswered;
            auto normal = answer.rowsAs<platform::sql::Row>("normal");
            // The total comes from the first "normal" row: a row whose total is 7 stores 7, while
            // a missing or empty set stores 0.
            totals[section->toString()] =
                normal && !normal->empty() ? platform::fields::toInteger(normal->front().at("total")) : 0;
        });
        get<TasksManager>().statsRequested(section);
    });
}

void TasksEventWiring::wireBulkChanges()
{
    // One save for the whole request: when it fails nothing is stored and no follower
    // runs, so the held tasks keep what the database keeps.
    auto save = [this](Tasks items, std::function<std::vector<ChangeResult>(const Tasks&)> follower,
                       const char* resultType = nullptr, const char* errorType = nullptr) {
        call(
            get<TaskDAO>().updateRowsTogether(items),
            [this, items, follower, resultType](const BatchResult&) {
                // The follower updates the manager and its results are logged before the result
                // event is announced, so listeners run after both.
                log(follower(items), false);
                // Both types default to null. Moves, deletes and reorders pass neither, so they
                // announce no result and add nothing to `errors` when the save fails.
                if (resultType)
                    announce(events::BulkEditStateEvent(resultType));
            },
            [this, errorType](const Fault&) {
                if (errorType)
                    errors.push_back(errorType);
            });
    };
    auto updated = [this](const Tasks& tasks) { return get<TasksManager>().tasksUpdated(tasks); };

    // Both move types share one handler and act the same here. `moveTo` is dereferenced unchecked,
    // so the event must carry a target.
    for (const char* type : {BulkEditEvent::MOVE, BulkEditEvent::MOVE_NO_UI})
        on<BulkEditEvent>(type, [this, save, updated](BulkEditEvent& event) {
            get<TasksManager>().moveTasks(event.items, *event.moveTo);
            save(event.items, updated);
        });
    // A bulk delete is a move to the trash section saved as an update; no rows are removed here.
    on<BulkEditEvent>(BulkEditEvent::DELETE, [this, save, updated](BulkEditEvent& event) {
        get<TasksManager>().moveTasks(event.items, ui::Section(std::string(NS::TRASH)));
        save(event.items, updated);
    });
    on<BulkEditEvent>(BulkEditEvent::ORDER, [save, updated](BulkEditEvent& event) { save(event.items, updated); });
    // Uses tasksRestored as the follower in place of tasksUpdated, and names both outcome types so
    // that success is announced and failure is recorded.
    on<BulkEditEvent>(BulkEditEvent::RESTORE, [this, save](BulkEditEvent& event) {
        get<TasksManager>().restoreTasks(event.items);
        save(
            event.items, [this](const Tasks& tasks) { return get<TasksManager>().tasksRestored(tasks); },
            events::BulkEditStateEvent::RESTORE_RESULT, events::BulkEditStateEvent::RESTORE_ERROR);
    });
    on<BulkEditEvent>(BulkEditEvent::EMPTY_TRASH, [this](BulkEditEvent&) {
        call(
            get<TaskDAO>().emptyTrash(),
            [this](const BatchResult& answer) {
                log(get<TasksManager>().trashEmptied(answer), false);
                announce(events::BulkEditStateEvent(events::BulkEditStateEvent::EMPTY_RESULT));
            },
            [this](const Fault&) { errors.push_back(events::BulkEditStateEvent::EMPTY_ERROR); });
    });
    on<events::TaskStateEvent>(
        events::TaskStateEvent::MASTER_DELETE_RESULT, [this, save, updated](events::TaskStateEvent& event) {
            const auto& master = std::any_cast<const platform::sql::Row&>(event.result);
            const auto id = platform::fields::toText(master.at("id"));
            call(get<TasksGateway>().getTasksWithRelatedItem("master", id), [this, save, updated](const Rows& answer) {
                // The answer is const, so masterDeleted works on a copy, and that same copy is
                // then saved. An absent or empty set starts no write.
                Rows rows = answer;
                get<TasksManager>().masterDeleted(rows);
                if (rows && !rows->empty())
                    save(*rows, updated);
            });
        });
}

void TasksEventWiring::wireRepeating()
{
    // Shared by all three ways of writing dates: a single added date, a reset and a top-up. The
    // created dates are logged before repeatingAdded is called.
    auto datesWritten = [this](const BatchResult& answer) {
        auto& manager = get<TasksManager>();
        log(manager.repeatingDatesCreated(answer), false);
        manager.repeatingAdded();
    };
    // Turns the recurrence rules found by a query into date items and inserts them. Absent rules
    // count as an empty list, and the insert is still called then, so datesWritten follows as
    // usual.
    auto topUp = [this, datesWritten](const data::Rows<model::Recurrence>& rules) {
        auto items = get<TasksManager>().createRepeatingDates(rules.value_or(data::RowList<model::Recurrence>{}));
        call(get<TaskDAO>().insertMultipleDates(items), datesWritten);
    };

    // The date is written as the dates ahead are, so its answer reaches change capture.
    on<events::RecurringDateEvent>(
        events::RecurringDateEvent::ADD, [this, datesWritten](events::RecurringDateEvent& event) {
            call(get<TaskDAO>().insertMultipleDates(TasksManager::repeatingDateItems(*event.date)), datesWritten);
        });
    on<events::RecurringTaskEvent>(
        events::RecurringTaskEvent::RESET, [this, datesWritten](events::RecurringTaskEvent& event) {
            // The event carries its dates as std::any values, so each is unpacked to a TimePoint
            // first. `startOn` must be set, while `endOn` is passed on as it stands.
            std::vector<platform::date::TimePoint> dates;
            for (const auto& item : event.items)
                dates.push_back(std::any_cast<platform::date::TimePoint>(item));
            call(get<TaskDAO>().resetOccurrencies(event.taskId.value_or(""), event.userId.value_or(""), dates,
                                                  *event.startOn, event.endOn),
                 datesWritten);
        });
    on<events::RecurringTaskEvent>(
        events::RecurringTaskEvent::UPDATE_INSTANCES, [this](events::RecurringTaskEvent& event) {
            std::vector<TasksManager::TaskPtr> masters;
            for (const auto& item : event.items)
                masters.push_back(std::any_cast<TasksManager::TaskPtr>(item));
            // The masters are captured by value so that they are still there when the instances
            // arrive, and updateOccurrences receives both together.
            call(get<TasksGateway>().getRepeatingInstances(event.taskId.value_or(""), event.userId.value_or("")),
                 [this, masters](const Rows& rows) { get<TasksManager>().updateOccurrences(masters, rows); });
        });
    on<events::RecurringTaskEvent>(events::RecurringTaskEvent::EXTEND_DATES,
                                   [this, topUp](events::RecurringTaskEvent& event) {
                                       call(get<TasksGateway>().getRecurringDatesToCreate(event.startOn), topUp);
                                   });
    // Same top-up as EXTEND_DATES, but the query is made without a start date.
    on<TaskCollectionEvent>(TaskCollectionEvent::PROCESS_REPEATING_DATES, [this, topUp](TaskCollectionEvent&) {
        call(get<TasksGateway>().getRecurringDatesToCreate(), topUp);
    });
}

void TasksEventWiring::wireDayChange()
{
    on<TaskCollectionEvent>(TaskCollectionEvent::PROCESS_ARCHIVES, [this](TaskCollectionEvent&) {
        // The tasks to archive are requested before the two purges are called. The purges have no
        // callbacks here, so their outcome is neither logged nor recorded.
        call(get<TasksGateway>().getTasksToArchive(),
             [this](const Rows& rows) { get<TasksManager>().archiveTasks(rows); });
        get<TaskDAO>().purgeArchives();
        get<TaskDAO>().purgeDatesFromDeletedTasks();
    });
    on<TaskCollectionEvent>(TaskCollectionEvent::PROCESS_REPEATING, [this](TaskCollectionEvent&) {
        // The date top-up is announced before the occurrences to create are queried; wireRepeating
        // holds the handler for it.
        announce(TaskCollectionEvent(TaskCollectionEvent::PROCESS_REPEATING_DATES));
        call(get<TasksGateway>().getOcurrencesToCreate(),
             [this](const Rows& rows) { get<TasksManager>().createOccurrencies(rows.value_or(Tasks{})); });
    });
    on<TaskCollectionEvent>(TaskCollectionEvent::PROCESS_DATE_CHANGE,
                            [this](TaskCollectionEvent&) { get<TasksManager>().refreshLists(); });
}

} // namespace tivora::test
