#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/TasksManagerFixture.h"
#include "events/BulkEditEvent.h"
#include "events/BulkEditStateEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskStateEvent.h"
#include "model/vos/Contact.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"

namespace tivora::business {
namespace {

using events::BulkEditEvent;
using events::TaskCollectionEvent;
using testing::Heard;
using testing::TasksManagerFixture;

std::shared_ptr<ui::Section> section(const std::string& id, std::any item = {})
{
    return std::make_shared<ui::Section>(id, std::move(item));
}

BulkEditEvent bulk(const char* type, std::vector<TasksManager::TaskPtr> items, const char* moveTo = nullptr)
{
    BulkEditEvent event(type);
    event.items = std::move(items);
    if (moveTo)
        event.moveTo = section(moveTo);
    return event;
}

class TasksManagerBulkTest : public TasksManagerFixture
{
protected:
    // Three processed tasks a, b, c (priorities 30, 20, 10): a and b marked for today, c in
    // the Inbox; Today, Inbox, Next and Back Burner loaded.
    void givenThreeTasks()
    {
        write("INSERT INTO task (id, title, priority, isProcessed, isToday, userId, version, lastModifiedOn) VALUES "
              "('a', 'a', 30, 1, 1, 'u1', 'va', {now-1h}), ('b', 'b', 20, 1, 1, 'u1', 'vb', {now-1h}), "
              "('c', 'c', 10, 0, 0, 'u1', 'vc', {now-1h})");
        today = loaded([&] { return manager().todayTasks(); });
        inbox = loaded([&] { return manager().inboxTasks(); });
        next = loaded([&] { return manager().nextTasks(); });
        delayed = loaded([&] { return manager().delayedTasks(); });
        forgetLogged();
    }
    TaskPtr held(const std::string& id) { return manager().heldTask(id); }
    std::vector<TaskPtr> held(const Ids& ids)
    {
        std::vector<TaskPtr> out;
        for (const auto& id : ids)
            out.push_back(held(id));
        return out;
    }

    std::shared_ptr<model::TodayList> today;
    std::shared_ptr<model::InboxList> inbox;
    std::shared_ptr<model::NextList> next;
    std::shared_ptr<model::DelayedList> delayed;
};

// Moving tasks: the request carries copies, so the held tasks keep their values until
// the saves come back; then the file, the held tasks and the lists agree.
TEST_F(TasksManagerBulkTest, MoveToTheBackBurner)
{
    // given
    givenThreeTasks();
    auto request = bulk(BulkEditEvent::MOVE, held(Ids{"a", "b", "c"}), "backburner");
    // when the request is handled, before the saves answer
    app.dispatchEvent(request);
    // then
    EXPECT_NE(request.items[0], held("a"));
    EXPECT_TRUE(request.items[0]->isDelayed());
    EXPECT_FALSE(held("a")->isDelayed());
    EXPECT_EQ(titles(today), (Ids{"a", "b"}));
    // when they answer
    settle();
    // then
    EXPECT_EQ(column("SELECT id FROM task WHERE isDelayed = 1 AND isProcessed = 1 AND isToday = 0 ORDER BY id"),
              (Ids{"a", "b", "c"}));
    EXPECT_TRUE(today->empty());
    EXPECT_TRUE(inbox->empty());
    EXPECT_EQ(titles(delayed), (Ids{"a", "b", "c"}));
    EXPECT_EQ(delayed->getItemAt(0), held("a"));
    EXPECT_EQ(logged(), (Ids{"UPDATE TASK a", "UPDATE TASK b", "UPDATE TASK c"}));
    EXPECT_TRUE(notices().empty());
    // Each counter is asked for once for the whole move (the Today cell for the two
    // that were marked for today), and answered.
    EXPECT_EQ(countersAsked,
              (Ids{"next null", "today null", "inbox null", "waiting null", "future null", "projects null",
                   "contexts null", "tags null", "backburner null", "repeating null", "future TODAY"}));
    EXPECT_EQ(countersAnswered(), 11u);
    EXPECT_EQ(rowCount("backburner"), 3u);
}

// A bulk save that fails on one of its tasks stores none of them and changes no held
// task: what is held is what the file holds.
TEST_F(TasksManagerBulkTest, FailedMoveChangesNothing)
{
    // given
    givenThreeTasks();
    exec("CREATE TRIGGER refuse BEFORE INSERT ON task WHEN NEW.id = 'b' AND NEW.isDelayed = 1 "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // when
    dispatch(bulk(BulkEditEvent::MOVE, held(Ids{"a", "b", "c"}), "backburner"));
    // then
    EXPECT_TRUE(query("SELECT id FROM task WHERE isDelayed = 1").empty());
    EXPECT_EQ(column("SELECT version FROM task ORDER BY id"), (Ids{"va", "vb", "vc"}));
    EXPECT_FALSE(held("a")->isDelayed());
    EXPECT_EQ(held("a")->version(), "va");
    EXPECT_EQ(titles(today), (Ids{"a", "b"}));
    EXPECT_EQ(titles(inbox), (Ids{"c"}));
    EXPECT_TRUE(delayed->empty());
    EXPECT_TRUE(logged().empty());
}

// Trashing marks the tasks deleted; nothing is erased.
TEST_F(TasksManagerBulkTest, TrashMarksTasksDeleted)
{
    givenThreeTasks();
    auto trash = loaded([&] { return manager().trashedTasks(); });
    dispatch(bulk(BulkEditEvent::DELETE, held(Ids{"a", "c"})));
    EXPECT_EQ(column("SELECT id FROM task WHERE isDeleted = 1 ORDER BY id"), (Ids{"a", "c"}));
    EXPECT_EQ(column("SELECT id FROM task WHERE isToday = 1 ORDER BY id"), (Ids{"a", "b"}));
    EXPECT_EQ(titles(today), (Ids{"b"}));
    EXPECT_TRUE(inbox->empty());
    EXPECT_EQ(titles(trash), (Ids{"a", "c"}));
    EXPECT_EQ(logged(), (Ids{"UPDATE TASK a", "UPDATE TASK c"}));
}

// Restoring takes the tasks out of the Trash list into their buckets (an archived one
// back to the Archives), and reaches change capture as an update of each task.
TEST_F(TasksManagerBulkTest, RestoreReturnsTasksAndIsLogged)
{
    // given
    write("INSERT INTO task (id, title, priority, isProcessed, isToday, isDeleted, userId, version) VALUES "
          "('t', 't', 10, 1, 1, 1, 'u1', 'vt');"
          "INSERT INTO task (id, title, priority, isProcessed, isDone, doneOn, isArchived, isDeleted, userId, version) "
          "VALUES ('old', 'old', 5, 1, 1, {now-3d}, 1, 1, 'u1', 'vo')");
    auto trash = loaded([&] { return manager().trashedTasks(); });
    auto today = loaded([&] { return manager().todayTasks(); });
    auto archives = loaded([&] { return manager().archivedTasks(); });
    ASSERT_EQ(trash->length(), 2u);
    Heard results{app, {events::BulkEditStateEvent::RESTORE_RESULT}};
    forgetLogged();
    // when
    dispatch(bulk(BulkEditEvent::RESTORE, trash->items()));
    // then
    EXPECT_TRUE(query("SELECT id FROM task WHERE isDeleted = 1").empty());
    EXPECT_TRUE(trash->empty());
    EXPECT_EQ(titles(today), (Ids{"t"}));
    EXPECT_EQ(titles(archives), (Ids{"old"}));
    EXPECT_EQ(logged(), (Ids{"UPDATE TASK t", "UPDATE TASK old"}));
    EXPECT_EQ(changeLog(), (Ids{"UPDATE TASK t isDeleted", "UPDATE TASK old isDeleted"}));
    EXPECT_EQ(results.count(events::BulkEditStateEvent::RESTORE_RESULT), 1u);
}

// The day change archives the done tasks last changed before today, as a move to the
// Archives without a notice.
TEST_F(TasksManagerBulkTest, DayChangeArchivesDoneTasks)
{
    // given
    write("INSERT INTO task (id, title, priority, isProcessed, isToday, isDone, doneOn, userId, version, "
          "lastModifiedOn) VALUES ('y', 'y', 10, 1, 1, 1, {now-1d}, 'u1', 'vy', {dayStart-1h}), "
          "('n', 'n', 20, 1, 1, 1, {now}, 'u1', 'vn', {now})");
    auto today = loaded([&] { return manager().todayTasks(); });
    auto archives = loaded([&] { return manager().archivedTasks(); });
    ASSERT_EQ(titles(today), (Ids{"n", "y"}));
    forgetLogged();
    // when
    dispatch(TaskCollectionEvent(TaskCollectionEvent::PROCESS_ARCHIVES));
    // then
    EXPECT_EQ(column("SELECT id FROM task WHERE isArchived = 1"), (Ids{"y"}));
    EXPECT_EQ(titles(today), (Ids{"n"}));
    EXPECT_EQ(titles(archives), (Ids{"y"}));
    EXPECT_EQ(archives->getItemAt(0), manager().heldTask("y"));
    EXPECT_EQ(logged(), (Ids{"UPDATE TASK y"}));
    EXPECT_TRUE(notices().empty());
}

// Inserting after a row puts the selected tasks there by swapping priorities; the saved
// priorities re-sort every loaded list.
TEST_F(TasksManagerBulkTest, OrderInsertsSelectedTasksAfterTheTarget)
{
    // given Today: a 40, b 30, c 20, d 10, with a and b selected
    write("INSERT INTO task (id, title, priority, isProcessed, isToday, userId, version) VALUES "
          "('a', 'a', 40, 1, 1, 'u1', 'va'), ('b', 'b', 30, 1, 1, 'u1', 'vb'), ('c', 'c', 20, 1, 1, 'u1', 'vc'), "
          "('d', 'd', 10, 1, 1, 'u1', 'vd')");
    auto today = loaded([&] { return manager().todayTasks(); });
    manager().setCurrentSection(section("today"));
    today->setEditMode(true);
    held("a")->setSelected(true);
    held("b")->setSelected(true);
    std::vector<TaskPtr> sent;
    auto heard = app.listen(BulkEditEvent::ORDER,
                            [&](platform::events::Event& e) { sent = platform::events::as<BulkEditEvent>(e).items; });
    forgetLogged();
    // when
    send(events::TaskEvent::ORDER, held("c"));
    // then
    ASSERT_FALSE(sent.empty());
    for (const auto& copy : sent) {
        EXPECT_FALSE(copy->editable());
        EXPECT_FALSE(copy->selected());
    }
    EXPECT_EQ(titles(today), (Ids{"c", "a", "b", "d"}));
    EXPECT_EQ(column("SELECT id FROM task ORDER BY priority DESC"), (Ids{"c", "a", "b", "d"}));
    EXPECT_EQ(column("SELECT priority FROM task ORDER BY priority DESC"), (Ids{"40", "30", "20", "10"}));
    EXPECT_EQ(logged().size(), 3u);
}

// Emptying the trash reports every task, date and rule it removed; a removed master's
// instances outside the trash live on as plain tasks, and that is logged too.
TEST_F(TasksManagerBulkTest, EmptyTrashDetachesTheInstancesOfARemovedMaster)
{
    // given
    write("INSERT INTO task (id, title, isProcessed, isDeleted, isRecurringMaster, recurringTaskId, userId, version) "
          "VALUES ('m', 'Water plants', 1, 1, 1, 'm', 'u1', 'vm'), ('t', 't', 1, 1, 0, NULL, 'u1', 'vt');"
          "INSERT INTO recurrence (taskId, type, frequency, interval, startOn, userId) "
          "VALUES ('m', 'DAILY', 'DAILY', 1, {day-5}, 'u1');"
          "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d1', 'm', {day+1}, 'u1');"
          "INSERT INTO task (id, title, isProcessed, isToday, recurringTaskId, occurrenceDate, userId, version) "
          "VALUES ('i1', 'Water plants', 1, 1, 'm', {day-1}, 'u1', 'v1'), "
          "('i2', 'Water plants', 1, 1, 'm', {day}, 'u1', 'v2')");
    auto trash = loaded([&] { return manager().trashedTasks(); });
    ASSERT_EQ(trash->length(), 2u);
    Heard masters{app, {events::TaskStateEvent::MASTER_DELETE_RESULT}};
    forgetLogged();
    // when
    dispatch(BulkEditEvent(BulkEditEvent::EMPTY_TRASH));
    // then
    EXPECT_EQ(masters.count(events::TaskStateEvent::MASTER_DELETE_RESULT), 1u);
    EXPECT_TRUE(manager().trashedTasks()->empty());
    auto results = logged();
    ASSERT_EQ(results.size(), 6u);
    std::sort(results.begin(), results.begin() + 2);
    // The instances were not held, so their saves come back as additions.
    std::sort(results.begin() + 4, results.end());
    EXPECT_EQ(results, (Ids{"DELETE TASK m", "DELETE TASK t", "DELETE RECURRENCE_DATE d1", "DELETE RECURRENCE m",
                            "CREATE TASK i1", "CREATE TASK i2"}));
    EXPECT_EQ(column("SELECT id FROM task WHERE recurringTaskId IS NULL AND occurrenceDate IS NULL ORDER BY id"),
              (Ids{"i1", "i2"}));
    EXPECT_TRUE(query("SELECT id FROM task WHERE id IN ('m', 't')").empty());
}

// Renames reach the names shown on held tasks and the titles of held lists; a deleted
// project leaves its tasks through saved copies.
TEST_F(TasksManagerBulkTest, GroupingRenamesAndDeletionsReachHeldTasks)
{
    // given
    write("INSERT INTO project (id, name) VALUES ('p', 'Garden'); INSERT INTO contact (id, name) VALUES ('k', 'Bob');"
          "INSERT INTO task (id, title, isProcessed, projectId, assignedToId, isShared, tags, userId, version) "
          "VALUES ('a', 'a', 1, 'p', 'k', 1, 't', 'u1', 'va')");
    manager().setCurrentSection(section("projects", std::string("p")));
    auto project = loaded([&] { return manager().projectTasks(); });
    manager().setCurrentSection(section("tags", std::string("t")));
    auto tag = loaded([&] { return manager().tagTasks(); });
    auto task = held("a");
    ASSERT_EQ(task->projectName(), "Garden");
    // when
    model::Project renamed;
    renamed.setId("p");
    renamed.setName("Allotment");
    manager().projectUpdated(renamed);
    model::Contact bob;
    bob.setId("k");
    bob.setName("Robert");
    manager().contactUpdated(bob);
    model::Tag label;
    label.setId("t");
    label.setName("errands");
    manager().tagUpdated(label);
    // then
    EXPECT_EQ(task->projectName(), "Allotment");
    EXPECT_EQ(project->title(), "Allotment");
    EXPECT_EQ(task->assignedName(), "Robert");
    EXPECT_EQ(tag->title(), "errands");

    // when the project and the contact are deleted and the related tasks saved
    std::vector<TaskPtr> related{task};
    manager().projectDeleted(renamed, related);
    manager().contactDeleted(bob, related);
    EXPECT_NE(related[0], task);
    EXPECT_EQ(task->projectId(), "p");
    dispatch(bulk(BulkEditEvent::MOVE_NO_UI, related, "none"));
    // then
    EXPECT_EQ(column("SELECT id FROM task WHERE projectId IS NULL AND assignedToId IS NULL AND isShared = 0"),
              (Ids{"a"}));
    EXPECT_FALSE(task->projectId());
    EXPECT_EQ(task->projectName(), "Allotment");
    EXPECT_TRUE(project->empty());
}

// Pulled changes: a task read again updates the held one without logging; ids deleted
// on the service are reported only for held tasks.
TEST_F(TasksManagerBulkTest, PulledChangesFollowTheFile)
{
    // given
    givenThreeTasks();
    exec("UPDATE task SET title = 'pulled', isToday = 0 WHERE id = 'a'");
    // when
    manager().tasksUpdatedRemotely({held("a")});
    settle();
    // then
    EXPECT_EQ(held("a")->title(), "pulled");
    EXPECT_EQ(titles(today), (Ids{"b"}));
    EXPECT_EQ(titles(next), (Ids{"pulled"}));
    EXPECT_TRUE(logged().empty());

    // when
    auto results = manager().itemsDeletedRemotely({"b", "unknown"});
    // then
    EXPECT_EQ(describe(results), (Ids{"DELETE TASK b"}));
    EXPECT_TRUE(today->empty());
}

// A new day drops the date-dependent lists; another account drops every list and the
// cache, each announced in a fixed order.
TEST_F(TasksManagerBulkTest, ResetsDropListsInOrder)
{
    // given
    givenThreeTasks();
    const Ids all{TasksManager::TODAY_CHANGED,    TasksManager::INBOX_CHANGED,    TasksManager::NEXT_CHANGED,
                  TasksManager::WAITING_CHANGED,  TasksManager::PROJECT_CHANGED,  TasksManager::FUTURE_CHANGED,
                  TasksManager::DELAYED_CHANGED,  TasksManager::ARCHIVES_CHANGED, TasksManager::TRASHED_CHANGED,
                  TasksManager::SEARCH_CHANGED,   TasksManager::TAG_CHANGED,      TasksManager::CONTEXT_CHANGED,
                  TasksManager::REPEATING_CHANGED};
    Heard changes{manager(), all};
    Heard requests{
        app, {TaskCollectionEvent::GET_TODAY, TaskCollectionEvent::GET_INBOX, TaskCollectionEvent::GET_REPEATING}};
    // when the day changes
    dispatch(TaskCollectionEvent(TaskCollectionEvent::PROCESS_DATE_CHANGE));
    // then
    EXPECT_EQ(changes.types, (Ids{"todayChanged", "waitingChanged", "nextChanged", "projectChanged", "futureChanged",
                                  "tagChanged", "contextChanged"}));
    EXPECT_EQ(manager().inboxTasks(), inbox);
    EXPECT_EQ(manager().todayTasks(), nullptr);
    EXPECT_EQ(requests.types, (Ids{TaskCollectionEvent::GET_TODAY}));

    // when the account is switched
    changes.types.clear();
    requests.types.clear();
    manager().switchAccounts();
    // then
    EXPECT_EQ(changes.types, all);
    EXPECT_EQ(manager().inboxTasks(), nullptr);
    EXPECT_EQ(manager().repeatingTasks(), nullptr);
    EXPECT_EQ(manager().searchTasks(), nullptr);
    EXPECT_EQ(requests.types, (Ids{TaskCollectionEvent::GET_INBOX, TaskCollectionEvent::GET_REPEATING}));
    EXPECT_EQ(manager().heldTask("a"), nullptr);
}

} // namespace
} // namespace tivora::business
