#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/BulkEditEvent.h"
#include "events/BulkEditStateEvent.h"
#include "events/ContextCollectionEvent.h"
#include "events/NavigationEvent.h"
#include "events/ProjectCollectionEvent.h"
#include "events/TagCollectionEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskEvent.h"
#include "events/TaskStateEvent.h"
#include "maps/MapsFixture.h"
#include "platform/date/LocalCalendar.h"
#include "shell/Heard.h"
#include "ui/model/FutureDate.h"

namespace tivora::maps {
namespace {

using events::BulkEditEvent;
using events::BulkEditStateEvent;
using events::TaskCollectionEvent;
using events::TaskEvent;
using events::TaskStateEvent;
using shell::testing::Heard;
using testing::MapsFixture;
namespace date = platform::date;

const std::vector<std::string> GROUPING_REQUESTS = {events::ProjectCollectionEvent::GET_ALL,
                                                    events::ContextCollectionEvent::GET_ALL,
                                                    events::TagCollectionEvent::UPDATE_STATS};

BulkEditEvent bulk(const char* type, std::vector<std::shared_ptr<model::Task>> items, const char* moveTo = nullptr)
{
    BulkEditEvent event(type);
    event.items = std::move(items);
    if (moveTo)
        event.moveTo = std::make_shared<ui::Section>(std::string(moveTo));
    return event;
}

class TasksEventMapTest : public MapsFixture
{
protected:
    // Processed, undated tasks of u1 (in Next), the first with the highest priority.
    void writeTasks(const Ids& ids, const std::string& columns = "", const std::string& values = "")
    {
        for (std::size_t i = 0; i < ids.size(); ++i)
            write("INSERT INTO task (id, title, priority, isProcessed, userId, version, lastModifiedOn" + columns +
                  ") VALUES ('" + ids[i] + "', '" + ids[i] + "', " + std::to_string(100 - i) + ", 1, 'u1', 'v-" +
                  ids[i] + "', {now-1h}" + values + ")");
    }
    std::vector<TaskPtr> held(const Ids& ids)
    {
        std::vector<TaskPtr> out;
        for (const auto& id : ids)
            out.push_back(tasks().heldTask(id));
        return out;
    }
    static TaskPtr copyOf(const TaskPtr& task) { return std::make_shared<model::Task>(*task); }
};

// The road of one request: a title typed into Today's quick add reaches the file, the
// held list, the notice, change capture and the Today counter, and the groupings'
// counts are asked for again.
TEST_F(TasksEventMapTest, QuickAddInTodayTravelsTheWholeRoad)
{
    // given
    auto today = loaded([&] { return tasks().todayTasks(); });
    ASSERT_TRUE(today && today->empty());
    std::vector<std::string> heardTypes = GROUPING_REQUESTS;
    heardTypes.insert(heardTypes.begin(), TaskStateEvent::ADD_RESULT);
    Heard heard{app, heardTypes};
    TaskPtr addResult;
    auto listener = app.listen(TaskStateEvent::ADD_RESULT, [&](platform::events::Event& event) {
        addResult = std::any_cast<TaskPtr>(platform::events::as<TaskStateEvent>(event).result);
    });
    forget();
    auto task = today->createTask();
    task->setTitle("Buy milk");
    // when
    dispatch(TaskEvent(TaskEvent::ADD, task));
    // then
    ASSERT_TRUE(task->id());
    const std::string id = *task->id();
    EXPECT_EQ(column("SELECT title || ' ' || userId || ' ' || isToday || ' ' || isProcessed FROM task"),
              (Ids{"Buy milk u1 1 1"}));
    EXPECT_EQ(titles(today), (Ids{"Buy milk"}));
    EXPECT_EQ(today->getItemAt(0), task);
    EXPECT_EQ(tasks().heldTask(id), task);
    EXPECT_EQ(notices->shown, (Ids{"Task added to Today"}));
    EXPECT_EQ(records, (Ids{"CREATE TASK " + id + " id"}));
    EXPECT_EQ(menuRow("today").count(), 1u);
    EXPECT_EQ(heard.types(), heardTypes);
    EXPECT_EQ(addResult, task);
}

// A task from the editor carries no user yet: the current user's id is stamped on it
// before it is stored.
TEST_F(TasksEventMapTest, NewTaskWithoutUserIsStampedWithTheCurrentUser)
{
    auto task = std::make_shared<model::Task>();
    task->setTitle("Call Ann");
    dispatch(TaskEvent(TaskEvent::ADD, task));
    EXPECT_EQ(column("SELECT userId FROM task WHERE title = 'Call Ann'"), (Ids{"u1"}));
    EXPECT_EQ(task->userId(), "u1");
    EXPECT_EQ(notices->shown, (Ids{"Task added to the Inbox"}));
}

// A refused write ends the list: the error event without payload, and nothing held,
// shown, logged or counted changes.
TEST_F(TasksEventMapTest, FailedWritesAnnounceTheirErrorAndChangeNothing)
{
    // given
    writeTasks({"a"}, ", isToday", ", 1");
    auto today = loaded([&] { return tasks().todayTasks(); });
    exec("CREATE TRIGGER refuseInsert BEFORE INSERT ON task WHEN NEW.title = 'refused' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
         "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON task WHEN NEW.title = 'refused' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    Heard heard{app,
                {TaskStateEvent::ADD_RESULT, TaskStateEvent::ADD_ERROR, TaskStateEvent::SAVE_RESULT,
                 TaskStateEvent::SAVE_ERROR}};
    forget();
    auto added = today->createTask();
    added->setTitle("refused");
    auto saved = copyOf(tasks().heldTask("a"));
    saved->setTitle("refused");
    // when
    dispatch(TaskEvent(TaskEvent::ADD, added));
    dispatch(TaskEvent(TaskEvent::SAVE, saved));
    // then
    EXPECT_EQ(heard.types(), (Ids{TaskStateEvent::ADD_ERROR, TaskStateEvent::SAVE_ERROR}));
    EXPECT_FALSE(heard.entries.empty());
    EXPECT_EQ(column("SELECT title FROM task"), (Ids{"a"}));
    EXPECT_EQ(titles(today), (Ids{"a"}));
    EXPECT_EQ(tasks().heldTask("a")->title(), "a");
    EXPECT_TRUE(notices->shown.empty());
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(answersSinceForget(), 0u);
}

// A save shows the first change result's message, if any, and logs each changed field.
TEST_F(TasksEventMapTest, SaveShowsTheFirstMessageAndLogsTheChangedFields)
{
    struct Case
    {
        const char* name;
        std::function<void(model::Task&)> change;
        std::vector<std::string> notices;
        std::vector<std::string> records;
    };
    const std::vector<Case> cases = {
        {"a new title", [](model::Task& t) { t.setTitle("b"); }, {"Task updated"}, {"UPDATE TASK a title"}},
        {"off Today",
         [](model::Task& t) { t.setIsToday(false); },
         {"Task updated and moved to the Next list"},
         {"UPDATE TASK a isToday"}},
        {"the done box", [](model::Task& t) { t.setIsDone(true); }, {}, {"UPDATE TASK a isDone"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM task");
        tasks().switchAccounts();
        writeTasks({"a"}, ", isToday", ", 1");
        auto today = loaded([&] { return tasks().todayTasks(); });
        auto copy = copyOf(tasks().heldTask("a"));
        c.change(*copy);
        forget();
        Heard heard{app, {TaskStateEvent::SAVE_RESULT}};

        dispatch(TaskEvent(TaskEvent::SAVE, copy));

        EXPECT_EQ(notices->shown, c.notices);
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(heard.types(), (Ids{TaskStateEvent::SAVE_RESULT}));
        EXPECT_EQ(column("SELECT version FROM task WHERE id = 'a'"), (Ids{*tasks().heldTask("a")->version()}));
    }
}

// Saving a task with two tags marks both used now and stores their link counts,
// quietly: no notice and no change record for the tags.
TEST_F(TasksEventMapTest, SavingATaskRecountsItsTagsQuietly)
{
    // given
    write("INSERT INTO tag (id, name, taskCount, lastUsed, userId, version) VALUES "
          "('t1', 'home', 0, {now-5d}, 'u1', 'v1'), ('t2', 'work', 0, {now-5d}, 'u1', 'v2'), "
          "('t3', 'idle', 0, {now-5d}, 'u1', 'v3')");
    writeTasks({"a", "b"}, ", tags", ", 't1,t2'");
    write("INSERT INTO task_tag (taskId, tagId) VALUES ('a', 't1'), ('a', 't2'), ('b', 't1')");
    dispatch(events::TagCollectionEvent(events::TagCollectionEvent::GET_ALL));
    auto next = loaded([&] { return tasks().nextTasks(); });
    auto copy = copyOf(tasks().heldTask("a"));
    copy->setTitle("a2");
    forget();
    // when
    dispatch(TaskEvent(TaskEvent::SAVE, copy));
    // then
    const auto now = std::to_string(date::toMs(date::now()));
    EXPECT_EQ(column("SELECT id || ' ' || taskCount || ' ' || lastUsed FROM tag ORDER BY id"),
              (Ids{"t1 2 " + now, "t2 1 " + now, "t3 0 " + std::to_string(date::toMs(date::now()) - 5 * 86400000)}));
    EXPECT_EQ(notices->shown, (Ids{"Task updated"}));
    EXPECT_EQ(records, (Ids{"UPDATE TASK a title"}));
}

// Every load request reaches its list query and its rows the matching list.
TEST_F(TasksEventMapTest, LoadRequestsFillTheirLists)
{
    // given one task in each bucket
    write("INSERT INTO contact (id, name) VALUES ('k1', 'Bob');"
          "INSERT INTO task (id, title, priority, userId, version, isProcessed, isToday, assignedToId, isDone, "
          "doneOn, isArchived, isDeleted, isDelayed, isRecurringMaster) VALUES "
          "('in', 'in', 1, 'u1', 'v', 0, 0, NULL, 0, NULL, 0, 0, 0, 0),"
          "('to', 'to', 2, 'u1', 'v', 1, 1, NULL, 0, NULL, 0, 0, 0, 0),"
          "('ne', 'ne', 3, 'u1', 'v', 1, 0, NULL, 0, NULL, 0, 0, 0, 0),"
          "('wa', 'wa', 4, 'u1', 'v', 1, 0, 'k1', 0, NULL, 0, 0, 0, 0),"
          "('ar', 'ar', 5, 'u1', 'v', 1, 0, NULL, 1, {now-2d}, 1, 0, 0, 0),"
          "('tr', 'tr', 6, 'u1', 'v', 1, 0, NULL, 0, NULL, 0, 1, 0, 0),"
          "('bb', 'bb', 7, 'u1', 'v', 1, 0, NULL, 0, NULL, 0, 0, 1, 0),"
          "('re', 're', 8, 'u1', 'v', 1, 0, NULL, 0, NULL, 0, 0, 0, 1)");
    struct Case
    {
        const char* bucket;
        std::function<std::shared_ptr<model::TaskList>(business::TasksManager&)> read;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"inbox", [](auto& m) { return m.inboxTasks(); }, "in"},
        {"today", [](auto& m) { return m.todayTasks(); }, "to"},
        {"next", [](auto& m) { return m.nextTasks(); }, "ne"},
        {"waiting", [](auto& m) { return m.waitingTasks(); }, "wa"},
        {"archives", [](auto& m) { return m.archivedTasks(); }, "ar"},
        {"trash", [](auto& m) { return m.trashedTasks(); }, "tr"},
        {"backburner", [](auto& m) { return m.delayedTasks(); }, "bb"},
        {"repeating", [](auto& m) { return m.repeatingTasks(); }, "re"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bucket);
        EXPECT_EQ(titles(loaded([&] { return c.read(tasks()); })), (Ids{c.title}));
    }
}

// The lists of one project, context, tag or Future day are asked for with the current
// section's item and keyed by it.
TEST_F(TasksEventMapTest, ListsOfTheCurrentSectionLoadByItsItem)
{
    // given
    write("INSERT INTO project (id, name) VALUES ('p1', 'Garden');"
          "INSERT INTO context (id, name) VALUES ('c1', 'Desk');"
          "INSERT INTO tag (id, name) VALUES ('g1', 'home');");
    writeTasks({"inProject", "inContext", "tagged", "tomorrow", "other"}, ", projectId, contextId, tags, dueDate",
               ", NULL, NULL, NULL, NULL");
    exec("UPDATE task SET projectId = 'p1' WHERE id = 'inProject';"
         "UPDATE task SET contextId = 'c1' WHERE id = 'inContext';"
         "UPDATE task SET tags = 'g1' WHERE id = 'tagged';");
    write("UPDATE task SET dueDate = {day+1} WHERE id = 'tomorrow'");
    auto tomorrow =
        ui::FutureDate::makeDay(date::localMidnightOfDayValue(date::todayDayValue() + std::chrono::hours(24)));
    struct Case
    {
        const char* section;
        std::any item;
        std::function<std::shared_ptr<model::TaskList>(business::TasksManager&)> read;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"projects-tasks", std::string("p1"), [](auto& m) { return m.projectTasks(); }, "inProject"},
        {"context-tasks", std::string("c1"), [](auto& m) { return m.contextTasks(); }, "inContext"},
        {"tag-tasks", std::string("g1"), [](auto& m) { return m.tagTasks(); }, "tagged"},
        {"future", tomorrow, [](auto& m) { return m.futureTasks(); }, "tomorrow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        goTo(c.section, c.item);
        EXPECT_EQ(titles(loaded([&] { return c.read(tasks()); })), (Ids{c.title}));
    }
    // The project's list is named after the project in the index the bindings delivered.
    dispatch(events::ProjectCollectionEvent(events::ProjectCollectionEvent::GET_ALL));
    tasks().refreshLists();
    goTo("projects-tasks", std::string("p1"));
    EXPECT_EQ(loaded([&] { return tasks().projectTasks(); })->title(), "Garden");
}

// A search that matches nothing empties the search list and says so.
TEST_F(TasksEventMapTest, SearchWithoutMatchShowsItsNotice)
{
    writeTasks({"apples"});
    TaskCollectionEvent search(TaskCollectionEvent::SEARCH);
    search.searchString = "pears";
    dispatch(search);
    ASSERT_TRUE(tasks().searchTasks());
    EXPECT_TRUE(tasks().searchTasks()->empty());
    EXPECT_EQ(notices->shown, (Ids{"No tasks found matching search criteria"}));

    search.searchString = "app";
    dispatch(search);
    EXPECT_EQ(titles(tasks().searchTasks()), (Ids{"apples"}));
    EXPECT_EQ(notices->shown.size(), 1u);
}

// Each bulk move writes every copy in one transaction, moves the held tasks between
// the loaded lists, logs the changed flags, shows nothing, and asks for the groupings'
// counts again.
TEST_F(TasksEventMapTest, BulkMovesWriteMoveAndLogEveryTask)
{
    struct Case
    {
        const char* type;
        const char* target;
        const char* storedAs;
        std::function<std::shared_ptr<model::TaskList>(business::TasksManager&)> list;
        std::vector<std::string> fields;
        bool refreshesGroupings;
    };
    const std::vector<Case> cases = {
        {BulkEditEvent::MOVE,
         "backburner",
         "isDelayed = 1 AND isToday = 0",
         [](auto& m) { return m.delayedTasks(); },
         {"isToday", "isDelayed"},
         true},
        {BulkEditEvent::MOVE, "next", "isToday = 0", [](auto& m) { return m.nextTasks(); }, {"isToday"}, true},
        {BulkEditEvent::MOVE,
         "archives",
         "isArchived = 1",
         [](auto& m) { return m.archivedTasks(); },
         {"isArchived"},
         true},
        {BulkEditEvent::DELETE,
         nullptr,
         "isDeleted = 1",
         [](auto& m) { return m.trashedTasks(); },
         {"isDeleted"},
         true},
        {BulkEditEvent::MOVE_NO_UI,
         "archives",
         "isArchived = 1",
         [](auto& m) { return m.archivedTasks(); },
         {"isArchived"},
         false},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + (c.target ? c.target : ""));
        // given two done tasks of their own in Today (the store keeps only done tasks
        // archived), the target's list loaded
        const Ids ids = {"a" + std::to_string(round), "b" + std::to_string(round)};
        ++round;
        exec("DELETE FROM task");
        tasks().switchAccounts();
        writeTasks(ids, ", isToday, isDone, doneOn", ", 1, 1, {now-1h}");
        auto today = loaded([&] { return tasks().todayTasks(); });
        auto target = loaded([&] { return c.list(tasks()); });
        ASSERT_TRUE(target);
        Heard heard{app, GROUPING_REQUESTS};
        forget();
        // when
        dispatch(bulk(c.type, held(ids), c.target));
        // then
        EXPECT_EQ(column(std::string("SELECT id FROM task WHERE ") + c.storedAs + " ORDER BY id"), ids);
        EXPECT_TRUE(today->empty());
        auto moved = titles(target);
        std::sort(moved.begin(), moved.end());
        EXPECT_EQ(moved, ids);
        for (const auto& task : *target)
            EXPECT_EQ(task, tasks().heldTask(*task->id()));
        Ids expected;
        for (const auto& id : ids)
            for (const auto& field : c.fields)
                expected.push_back("UPDATE TASK " + id + " " + field);
        EXPECT_EQ(records, expected);
        EXPECT_TRUE(notices->shown.empty());
        EXPECT_EQ(heard.types(), c.refreshesGroupings ? GROUPING_REQUESTS : Ids{});
    }
}

// A bulk save that fails on one of its tasks stores none of them: the held tasks, the
// lists and the change log stay as the file is.
TEST_F(TasksEventMapTest, FailedBulkMoveStoresNoneAndChangesNothing)
{
    writeTasks({"a", "b", "c"}, ", isToday", ", 1");
    auto today = loaded([&] { return tasks().todayTasks(); });
    exec("CREATE TRIGGER refuse BEFORE INSERT ON task WHEN NEW.id = 'c' AND NEW.isDelayed = 1 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;"
         "CREATE TRIGGER refuseUpdate BEFORE UPDATE ON task WHEN NEW.id = 'c' AND NEW.isDelayed = 1 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    forget();

    dispatch(bulk(BulkEditEvent::MOVE, held({"a", "b", "c"}), "backburner"));

    EXPECT_TRUE(column("SELECT id FROM task WHERE isDelayed = 1").empty());
    EXPECT_EQ(column("SELECT version FROM task ORDER BY id"), (Ids{"v-a", "v-b", "v-c"}));
    EXPECT_EQ(titles(today), (Ids{"a", "b", "c"}));
    EXPECT_FALSE(tasks().heldTask("a")->isDelayed());
    EXPECT_TRUE(records.empty());
}

// Restoring takes the tasks out of the Trash into their lists (an archived one back to
// the Archives), logs them as no longer deleted and tells the Trash screen.
TEST_F(TasksEventMapTest, RestoreReturnsTasksAndTellsTheTrash)
{
    // given
    write("INSERT INTO task (id, title, priority, isProcessed, isToday, isDeleted, userId, version) VALUES "
          "('t', 't', 10, 1, 1, 1, 'u1', 'vt');"
          "INSERT INTO task (id, title, priority, isProcessed, isDone, doneOn, isArchived, isDeleted, userId, version) "
          "VALUES ('old', 'old', 5, 1, 1, {now-3d}, 1, 1, 'u1', 'vo')");
    auto trash = loaded([&] { return tasks().trashedTasks(); });
    auto today = loaded([&] { return tasks().todayTasks(); });
    auto archives = loaded([&] { return tasks().archivedTasks(); });
    Heard heard{app, {BulkEditStateEvent::RESTORE_RESULT, BulkEditStateEvent::RESTORE_ERROR}};
    forget();
    // when
    dispatch(bulk(BulkEditEvent::RESTORE, trash->items()));
    // then
    EXPECT_TRUE(column("SELECT id FROM task WHERE isDeleted = 1").empty());
    EXPECT_TRUE(trash->empty());
    EXPECT_EQ(titles(today), (Ids{"t"}));
    EXPECT_EQ(titles(archives), (Ids{"old"}));
    EXPECT_EQ(records, (Ids{"UPDATE TASK t isDeleted", "UPDATE TASK old isDeleted"}));
    EXPECT_EQ(heard.types(), (Ids{BulkEditStateEvent::RESTORE_RESULT}));
}

// Emptying a Trash that holds a master removes it with its dates, and its open
// instances elsewhere live on as plain tasks, stored and logged.
TEST_F(TasksEventMapTest, EmptyingTheTrashFreesTheInstancesOfARemovedMaster)
{
    // given
    write("INSERT INTO task (id, title, priority, isProcessed, isDeleted, isRecurringMaster, userId, version) VALUES "
          "('m', 'water', 10, 1, 1, 1, 'u1', 'vm');"
          "INSERT INTO recurrence (taskId, type, frequency, interval, userId) VALUES ('m', 'DAILY', 'DAILY', 1, 'u1');"
          "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d1', 'm', {day+1}, 'u1');"
          "INSERT INTO task (id, title, priority, isProcessed, recurringTaskId, occurrenceDate, userId, version) "
          "VALUES ('i1', 'water', 20, 1, 'm', {day-1}, 'u1', 'v1'), ('i2', 'water', 30, 1, 'm', {day}, 'u1', 'v2')");
    auto trash = loaded([&] { return tasks().trashedTasks(); });
    auto next = loaded([&] { return tasks().nextTasks(); });
    ASSERT_EQ(titles(next), (Ids{"water", "water"}));
    Heard heard{app, {BulkEditStateEvent::EMPTY_RESULT, TaskStateEvent::MASTER_DELETE_RESULT}};
    forget();
    // when
    dispatch(bulk(BulkEditEvent::EMPTY_TRASH, trash->items()));
    // then
    EXPECT_EQ(column("SELECT id || ' ' || ifnull(recurringTaskId, '-') || ' ' || ifnull(occurrenceDate, '-') "
                     "FROM task ORDER BY id"),
              (Ids{"i1 - -", "i2 - -"}));
    EXPECT_TRUE(query("SELECT * FROM recurrence_date").empty());
    EXPECT_TRUE(tasks().trashedTasks()->empty());
    EXPECT_EQ(next->getItemAt(0)->recurringTaskId(), std::nullopt);
    EXPECT_EQ(heard.types(), (Ids{TaskStateEvent::MASTER_DELETE_RESULT, BulkEditStateEvent::EMPTY_RESULT}));
    EXPECT_EQ(records,
              (Ids{"DELETE TASK m id", "DELETE RECURRENCE_DATE d1 id", "DELETE RECURRENCE m id",
                   "UPDATE TASK i1 recurringTaskId", "UPDATE TASK i1 occurrenceDate", "DELETE RECURRENCE_DATE i1 id",
                   "UPDATE TASK i2 recurringTaskId", "UPDATE TASK i2 occurrenceDate", "DELETE RECURRENCE_DATE i2 id"}));
}

// On a new day the done tasks last changed before it move to the Archives, quietly.
TEST_F(TasksEventMapTest, DayChangeArchivesDoneTasks)
{
    write("INSERT INTO task (id, title, priority, isProcessed, isToday, isDone, doneOn, userId, version, "
          "lastModifiedOn) VALUES ('y', 'y', 10, 1, 1, 1, {now-1d}, 'u1', 'vy', {dayStart-1h}), "
          "('n', 'n', 20, 1, 1, 1, {now}, 'u1', 'vn', {now})");
    auto today = loaded([&] { return tasks().todayTasks(); });
    forget();

    dispatch(TaskCollectionEvent(TaskCollectionEvent::PROCESS_ARCHIVES));

    EXPECT_EQ(column("SELECT id FROM task WHERE isArchived = 1"), (Ids{"y"}));
    EXPECT_EQ(titles(today), (Ids{"n"}));
    EXPECT_EQ(records, (Ids{"UPDATE TASK y isArchived"}));
    EXPECT_TRUE(notices->shown.empty());
}

// A pulled task is read again and taken into the held lists; nothing is logged back
// and nothing is shown.
TEST_F(TasksEventMapTest, ReloadTakesTheStoredRowWithoutLogging)
{
    auto today = loaded([&] { return tasks().todayTasks(); });
    writeTasks({"pulled"}, ", isToday", ", 1");
    forget();
    auto sent = std::make_shared<model::Task>();
    sent->setId("pulled");

    dispatch(TaskEvent(TaskEvent::RELOAD, sent));

    EXPECT_EQ(titles(today), (Ids{"pulled"}));
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(notices->shown.empty());
}

// Opening a task makes it the edited task and goes to the editor's menu.
TEST_F(TasksEventMapTest, ViewingATaskOpensTheEditor)
{
    for (const char* type : {TaskEvent::VIEW, TaskEvent::SELECT}) {
        SCOPED_TRACE(type);
        auto task = std::make_shared<model::Task>();
        Heard heard{app, {events::NavigationEvent::GO_TO}};
        dispatch(TaskEvent(type, task));
        EXPECT_EQ(state().editableTask(), task);
        EXPECT_EQ(heard.described(), (Ids{"GO_TO task-edit-main"}));
    }
}

// Every counter request is answered by the counter query into the menu model.
TEST_F(TasksEventMapTest, CounterRequestsAreAnsweredIntoTheMenu)
{
    // given
    writeTasks({"a", "b"}, ", isToday, dueDate", ", 1, NULL");
    write("UPDATE task SET dueDate = {day-2} WHERE id = 'b'");
    Heard requests{app, {events::NavigationEvent::GET_STATS}};
    forget();
    // when
    state().startData();
    settle();
    // then: a section with an overdue count answers after its second statement, so the
    // answers need not come in the order of the requests
    ASSERT_EQ(requests.entries.size(), 11u);
    EXPECT_EQ(answersSinceForget(), 11u);
    EXPECT_EQ(menuRow("today").count(), 1u);
    EXPECT_EQ(menuRow("today").countAlert(), 1u);
    EXPECT_EQ(menu().todayAlertCount(), 1u);
    EXPECT_EQ(menuRow("next").count(), 0u);
}

// A new day drops the date-dependent lists first, then builds the Future strip of the
// new day and counts its days, then asks for the groupings, whose overdue counts
// depend on the day.
TEST_F(TasksEventMapTest, DayChangeRebuildsTheStripBetweenTheListsAndTheGroupings)
{
    loaded([&] { return tasks().todayTasks(); });
    const auto before = menu().futureDateItems();
    Ids order;
    auto note = [&order](platform::events::Event& event) {
        auto* request = dynamic_cast<events::NavigationEvent*>(&event);
        order.push_back(request && request->section ? "GET_STATS " + request->section->toString() : event.type);
    };
    std::vector<platform::events::Subscription> listening;
    listening.push_back(tasks().listen(business::TasksManager::TODAY_CHANGED, note));
    for (const char* type : {events::NavigationEvent::GET_STATS, events::ProjectCollectionEvent::GET_ALL,
                             events::ContextCollectionEvent::GET_ALL, events::TagCollectionEvent::UPDATE_STATS})
        listening.push_back(app.listen(type, note));

    dispatch(TaskCollectionEvent(TaskCollectionEvent::PROCESS_DATE_CHANGE));

    const auto& strip = menu().futureDateItems();
    ASSERT_NE(strip, before);
    Ids expected{business::TasksManager::TODAY_CHANGED};
    for (const auto& cell : strip->items())
        expected.push_back("GET_STATS future " + cell->id());
    expected.insert(expected.end(), {events::ProjectCollectionEvent::GET_ALL, events::ContextCollectionEvent::GET_ALL,
                                     events::TagCollectionEvent::UPDATE_STATS});
    EXPECT_EQ(order, expected);
}

} // namespace
} // namespace tivora::maps
