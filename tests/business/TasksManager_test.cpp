#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/TasksManagerFixture.h"
#include "events/TaskCollectionEvent.h"
#include "model/vos/Project.h"
#include "platform/date/LocalCalendar.h"
#include "ui/model/FutureDate.h"

namespace tivora::business {
namespace {

using events::TaskCollectionEvent;
using model::Task;
using testing::Heard;
using testing::TasksManagerFixture;
namespace date = platform::date;

constexpr std::chrono::hours oneDay{24};

date::TimePoint day(int offset)
{
    return date::todayDayValue() + offset * oneDay;
}

// The section of a Future day as the strip names it.
std::string futureOf(int offset)
{
    if (offset == 0)
        return "future TODAY";
    if (offset < 0)
        return "future PAST";
    return "future " + ui::FutureDate::makeDay(date::localMidnightOfDayValue(day(offset)))->id();
}

std::shared_ptr<ui::Section> section(const std::string& id, std::any item = {})
{
    return std::make_shared<ui::Section>(id, std::move(item));
}

class TasksManagerTest : public TasksManagerFixture
{
protected:
    // Processed, undated tasks of u1 (in Next), changed an hour ago.
    void writeTasks(const std::vector<std::string>& ids, const std::string& extraColumns = "",
                    const std::string& extraValues = "")
    {
        for (std::size_t i = 0; i < ids.size(); ++i)
            write("INSERT INTO task (id, title, priority, isProcessed, userId, version, lastModifiedOn, createdOn" +
                  extraColumns + ") VALUES ('" + ids[i] + "', '" + ids[i] + "', " + std::to_string(100 - i) +
                  ", 1, 'u1', 'v-" + ids[i] + "', {now-1h}, {now-2d}" + extraValues + ")");
    }
};

// A list not held is asked for on every read; each answer builds a list and the last to
// arrive is held. Both lists show the one object of each task.
TEST_F(TasksManagerTest, EveryReadOfAListNotHeldAsksAndTheLastAnswerWins)
{
    // given
    writeTasks({"a"}, ", isToday", ", 1");
    Heard requests{app, {TaskCollectionEvent::GET_TODAY}};
    std::vector<std::shared_ptr<model::TodayList>> announced;
    auto heard = manager().listen(TasksManager::TODAY_CHANGED,
                                  [&](platform::events::Event&) { announced.push_back(manager().todayTasks()); });
    // when read twice before an answer
    EXPECT_EQ(manager().todayTasks(), nullptr);
    EXPECT_EQ(manager().todayTasks(), nullptr);
    settle();
    // then
    EXPECT_EQ(requests.count(TaskCollectionEvent::GET_TODAY), 2u);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_NE(announced[0], announced[1]);
    EXPECT_EQ(manager().todayTasks(), announced[1]);
    EXPECT_EQ(announced[0]->getItemAt(0), announced[1]->getItemAt(0));
    EXPECT_EQ(requests.count(TaskCollectionEvent::GET_TODAY), 2u);
    EXPECT_EQ(announced[1]->userId(), "u1");
}

// An answer holding an id already held shows the held object with its values, not the
// row's; an empty answer is a held, empty list.
TEST_F(TasksManagerTest, AnswersKeepTheHeldInstance)
{
    // given "a" held through Today
    writeTasks({"a"}, ", isToday", ", 1");
    auto today = loaded([&] { return manager().todayTasks(); });
    ASSERT_EQ(titles(today), (Ids{"a"}));
    exec("UPDATE task SET title = 'changed on disk', isProcessed = 0");
    // when the Inbox loads the same task
    auto inbox = loaded([&] { return manager().inboxTasks(); });
    // then
    ASSERT_TRUE(inbox);
    ASSERT_EQ(inbox->length(), 1u);
    EXPECT_EQ(inbox->getItemAt(0), today->getItemAt(0));
    EXPECT_EQ(titles(inbox), (Ids{"a"}));
    EXPECT_EQ(manager().heldTask("a"), today->getItemAt(0));

    // given no task in the back burner
    Heard requests{app, {TaskCollectionEvent::GET_DELAYED}};
    auto delayed = loaded([&] { return manager().delayedTasks(); });
    // then an empty list is held and asks no more
    ASSERT_TRUE(delayed);
    EXPECT_TRUE(delayed->empty());
    manager().delayedTasks();
    EXPECT_EQ(requests.count(TaskCollectionEvent::GET_DELAYED), 1u);
}

// A project's list is read while its section is current: asked for with the project id,
// titled from the injected index, and found again as the current section's list.
TEST_F(TasksManagerTest, ProjectListFollowsTheCurrentSection)
{
    // given
    write("INSERT INTO project (id, name) VALUES ('p', 'Garden')");
    writeTasks({"a", "b"}, ", projectId", ", 'p'");
    auto projects = std::make_shared<std::map<std::string, std::shared_ptr<model::Project>>>();
    (*projects)["p"] = std::make_shared<model::Project>();
    (*projects)["p"]->setName("Garden");
    manager().setProjects(projects);
    Heard requests{app, {TaskCollectionEvent::GET_PROJECT}};
    Heard changes{manager(), {TasksManager::PROJECT_CHANGED, TasksManager::SECTION_CHANGED}};
    std::vector<std::any> items;
    auto itemsHeard = app.listen(TaskCollectionEvent::GET_PROJECT, [&](platform::events::Event& e) {
        items.push_back(platform::events::as<TaskCollectionEvent>(e).itemId);
    });
    // when nothing is current
    EXPECT_EQ(manager().projectTasks(), nullptr);
    EXPECT_EQ(manager().currentSectionTasks(), nullptr);
    EXPECT_EQ(requests.count(TaskCollectionEvent::GET_PROJECT), 0u);

    // when the project becomes current and is read
    manager().setCurrentSection(section("projects", std::string("p")));
    EXPECT_EQ(manager().projectTasks(), nullptr);
    settle();
    // then
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(items[0]), "p");
    auto list = manager().projectTasks();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), "Garden");
    EXPECT_EQ(titles(list), (Ids{"a", "b"}));
    EXPECT_EQ(manager().currentSectionTasks(), list);

    // when the same section is set again, then nothing is announced
    manager().setCurrentSection(section("projects", std::string("p")));
    EXPECT_EQ(changes.types, (Ids{"projectChanged", "projectChanged"}));

    // when the Inbox is current, then its list is the current one
    auto inbox = loaded([&] { return manager().inboxTasks(); });
    manager().setCurrentSection(section("inbox"));
    EXPECT_EQ(manager().currentSectionTasks(), inbox);
    EXPECT_EQ(manager().projectTasks(), nullptr);
    // when the project's task page is current, its list is read but not found as current
    manager().setCurrentSection(section("projects-tasks", std::string("p")));
    EXPECT_EQ(manager().projectTasks(), list);
    EXPECT_EQ(manager().currentSectionTasks(), inbox);
    EXPECT_EQ(changes.types, (Ids{"projectChanged", "projectChanged", "sectionChanged", "projectChanged"}));
}

// A Future day is asked for with its cell; the section without a day keeps the day list
// found last; a new day is one announcement.
TEST_F(TasksManagerTest, FutureDayListsByTheirCell)
{
    // given
    write("INSERT INTO task (id, title, isProcessed, scheduleDate, userId) VALUES ('s', 's', 1, {day+3}, 'u1')");
    auto cell = ui::FutureDate::makeDay(date::localMidnightOfDayValue(day(3)));
    Heard changes{manager(), {TasksManager::FUTURE_CHANGED}};
    std::vector<std::shared_ptr<ui::FutureDate>> asked;
    auto heard = app.listen(TaskCollectionEvent::GET_FUTURE, [&](platform::events::Event& e) {
        asked.push_back(
            std::any_cast<std::shared_ptr<ui::FutureDate>>(platform::events::as<TaskCollectionEvent>(e).itemId));
    });
    // when
    manager().setCurrentSection(section("future", cell));
    EXPECT_EQ(changes.count(TasksManager::FUTURE_CHANGED), 1u);
    EXPECT_EQ(manager().futureTasks(), nullptr);
    settle();
    // then
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], cell);
    auto list = manager().futureTasks();
    EXPECT_EQ(titles(list), (Ids{"s"}));
    EXPECT_EQ(list->date(), cell);

    // when the strip is shown without a day, then the day found last is shown
    manager().setCurrentSection(section("future"));
    EXPECT_EQ(manager().futureTasks(), list);
    // when another screen is current, there is no day list
    manager().setCurrentSection(section("today"));
    EXPECT_EQ(manager().futureTasks(), nullptr);
}

// A search without rows tells the user so and still gives an (empty) list.
TEST_F(TasksManagerTest, SearchNoticesWhenNothingMatches)
{
    writeTasks({"Buy milk"});
    events::TaskCollectionEvent search(TaskCollectionEvent::SEARCH);
    search.searchString = "nothing like it";
    dispatch(search);
    ASSERT_TRUE(manager().searchTasks());
    EXPECT_TRUE(manager().searchTasks()->empty());
    EXPECT_EQ(notices(), (Ids{"No tasks found matching search criteria"}));

    search.searchString = "milk";
    dispatch(search);
    EXPECT_EQ(titles(manager().searchTasks()), (Ids{"Buy milk"}));
    EXPECT_EQ(notices().size(), 1u);
}

// The notice of an added task names the last bucket it is filed in, and the task lands
// in that bucket's held list.
TEST_F(TasksManagerTest, AddedTaskNoticeNamesTheLastBucket)
{
    struct Case
    {
        const char* name;
        std::function<void(Task&)> make;
        const char* notice;
        std::function<std::shared_ptr<model::TaskList>(TasksManager&)> list;
    };
    const std::vector<Case> cases = {
        {"today", [](Task& t) { t.setIsProcessed(true), t.setIsToday(true); }, "Task added to Today",
         [](TasksManager& m) { return m.todayTasks(); }},
        {"today in a project", [](Task& t) { t.setIsProcessed(true), t.setIsToday(true), t.setProjectId("p"); },
         "Task added to the selected project", [](TasksManager& m) { return m.todayTasks(); }},
        {"inbox", [](Task&) {}, "Task added to the Inbox", [](TasksManager& m) { return m.inboxTasks(); }},
        {"next", [](Task& t) { t.setIsProcessed(true); }, "Task added to the Next list",
         [](TasksManager& m) { return m.nextTasks(); }},
        {"waiting", [](Task& t) { t.setIsProcessed(true), t.setAssignedToId("k"); }, "Task added to the Waiting list",
         [](TasksManager& m) { return m.waitingTasks(); }},
        {"back burner", [](Task& t) { t.setIsProcessed(true), t.setIsDelayed(true); }, "Task added to the Back Burner",
         [](TasksManager& m) { return m.delayedTasks(); }},
        {"a coming day", [](Task& t) { t.setIsProcessed(true), t.setScheduleDate(day(3)); }, "Task added",
         [](TasksManager&) { return nullptr; }},
        {"context", [](Task& t) { t.setIsProcessed(true), t.setContextId("c"); }, "Task added to the selected context",
         [](TasksManager& m) { return m.nextTasks(); }},
        {"tags", [](Task& t) { t.setIsProcessed(true), t.setTags("x,t"); }, "Task added to the selected tag",
         [](TasksManager& m) { return m.nextTasks(); }},
        {"archives", [](Task& t) { t.setIsProcessed(true), t.setIsDone(true), t.setIsArchived(true); },
         "Task added to the Archives", [](TasksManager& m) { return m.archivedTasks(); }},
        {"trash", [](Task& t) { t.setIsDeleted(true); }, "Task added to the Trash",
         [](TasksManager& m) { return m.trashedTasks(); }},
        {"master", [](Task& t) { t.setIsRecurringMaster(true); }, "Task has beed added to Repeating",
         [](TasksManager& m) { return m.repeatingTasks(); }},
    };
    // given every bucket loaded (all empty)
    for (auto read : std::vector<std::function<void()>>{
             [&] { manager().todayTasks(); }, [&] { manager().inboxTasks(); }, [&] { manager().nextTasks(); },
             [&] { manager().waitingTasks(); }, [&] { manager().delayedTasks(); }, [&] { manager().archivedTasks(); },
             [&] { manager().trashedTasks(); }, [&] { manager().repeatingTasks(); }})
        read();
    settle();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetLogged();
        auto task = newTask(c.name);
        c.make(*task);
        add(task);
        EXPECT_EQ(notices(), (Ids{c.notice}));
        EXPECT_EQ(logged(), (Ids{"CREATE TASK " + *task->id()}));
        EXPECT_EQ(manager().heldTask(*task->id()), task);
        if (auto list = c.list(manager())) {
            EXPECT_TRUE(list->contains(task));
        }
    }
}

// A task due today, while the Today cell of the strip is held, goes into that cell and
// asks for the counters of its buckets, its day and the Future total, in that order.
TEST_F(TasksManagerTest, AddedTaskAsksForTheCountersOfItsBuckets)
{
    // given
    auto todayCell = ui::FutureDate::makeToday(date::now());
    manager().setCurrentSection(section("future", todayCell));
    auto cell = loaded([&] { return manager().futureTasks(); });
    ASSERT_TRUE(cell);
    forgetLogged();
    // when
    auto task = newTask("due today");
    task->setIsProcessed(true);
    task->setDueDate(day(0));
    task->setProjectId("p");
    task->setTags("t1,t2");
    add(task);
    // then
    EXPECT_TRUE(cell->contains(task));
    EXPECT_EQ(countersAsked,
              (Ids{"today null", "future TODAY", "projects null", "tags null", "tags null", "future null"}));
    EXPECT_EQ(countersAnswered(), 6u);
    EXPECT_EQ(rowCount("today"), 1u);
    EXPECT_EQ(notices(), (Ids{"Task added to the selected tag"}));
}

// The notice of a saved task: the bucket it moved to decides it; completing gives none.
TEST_F(TasksManagerTest, SavedTaskNoticeNamesTheBucketMovedTo)
{
    struct Case
    {
        const char* name;
        std::function<void(Task&)> before;
        std::function<void(Task&)> change;
        const char* notice;
    };
    auto processed = [](Task& t) { t.setIsProcessed(true); };
    const std::vector<Case> cases = {
        {"inbox to next", [](Task&) {}, processed, "Task updated and moved to the Next list"},
        {"title only", processed, [](Task& t) { t.setTitle("renamed"); }, "Task updated"},
        {"completed", processed, [](Task& t) { t.setIsDone(true), t.setTitle("done too"); }, ""},
        {"next to today", processed, [](Task& t) { t.setIsToday(true); }, "Task updated and moved to Today"},
        {"next to inbox", processed, [](Task& t) { t.setIsProcessed(false); }, "Task updated and moved to the Inbox"},
        {"next to future", processed, [](Task& t) { t.setScheduleDate(day(3)); }, "Task updated and moved to Future"},
        {"next to waiting", processed, [](Task& t) { t.setAssignedToId("k"); },
         "Task updated and moved to the Waiting list"},
        {"next to back burner", processed, [](Task& t) { t.setIsDelayed(true); },
         "Task updated and moved to the Back Burner"},
        {"next to trash", processed, [](Task& t) { t.setIsDeleted(true); }, "Task updated"},
        {"project to project", [](Task& t) { t.setIsProcessed(true), t.setProjectId("a"); },
         [](Task& t) { t.setProjectId("b"); }, "Task updated"},
        {"in no bucket", [](Task& t) { t.setIsProcessed(true), t.setIsDone(true), t.setIsArchived(true); },
         [](Task& t) { t.setTitle("renamed"); }, "Task updated"},
        {"made a master", processed, [](Task& t) { t.setIsRecurringMaster(true); },
         "Task is now a Master Repeating task"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = newTask(c.name);
        c.before(*task);
        add(task);
        forgetLogged();
        auto edited = copyOf(task);
        c.change(*edited);
        save(edited);
        EXPECT_EQ(notices(), *c.notice ? Ids{c.notice} : Ids{});
        ASSERT_FALSE(logged().empty());
        EXPECT_EQ(logged().front().rfind("UPDATE TASK ", 0), 0u);
    }
}

// A save asks for the ten menu counters in a fixed order, then for the new days and the
// old days of the task, and every request is answered.
TEST_F(TasksManagerTest, SaveAsksForCountersInOrder)
{
    // given a held task marked for today, due in 2 days, scheduled tomorrow
    write("INSERT INTO task (id, title, isProcessed, isToday, dueDate, scheduleDate, userId, version) "
          "VALUES ('a', 'a', 1, 1, {day+2}, {day+1}, 'u1', 'v1')");
    auto next = loaded([&] { return manager().todayTasks(); });
    ASSERT_EQ(titles(next), (Ids{"a"}));
    forgetLogged();
    // when both dates move
    auto edited = copyOf(next->getItemAt(0));
    edited->setDueDate(day(4));
    edited->setScheduleDate(day(3));
    save(edited);
    // then
    EXPECT_EQ(countersAsked, (Ids{"next null", "today null", "inbox null", "waiting null", "future null",
                                  "projects null", "contexts null", "tags null", "backburner null", "repeating null",
                                  futureOf(4), futureOf(3), futureOf(2), futureOf(1)}));
    EXPECT_EQ(countersAnswered(), 14u);
    EXPECT_EQ(next->getItemAt(0)->dueDate(), day(4));
}

// A task not held is added when saved: one creation.
TEST_F(TasksManagerTest, SavingATaskNotHeldAddsIt)
{
    write("INSERT INTO task (id, title, isProcessed, userId, version) VALUES ('a', 'a', 1, 'u1', 'v1')");
    auto task = newTask("a");
    task->setId("a");
    task->setIsProcessed(true);
    save(task);
    EXPECT_EQ(logged(), (Ids{"CREATE TASK a"}));
    EXPECT_EQ(manager().heldTask("a"), task);
}

// The first save of a virtual occurrence makes the task (a creation) and uses up its
// occurrence date (a deletion of the date with the same id).
TEST_F(TasksManagerTest, SavedVirtualOccurrenceIsCreatedAndItsDateUsedUp)
{
    // given a master with a date in three days, shown on that day of the strip
    write("INSERT INTO task (id, title, isProcessed, isRecurringMaster, recurringTaskId, userId, version) "
          "VALUES ('m', 'Water plants', 1, 1, 'm', 'u1', 'vm');"
          "INSERT INTO recurrence (taskId, type, frequency, interval, startOn, maxDateAdded, userId) "
          "VALUES ('m', 'DAILY', 'DAILY', 1, {day}, {day+3}, 'u1');"
          "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d3', 'm', {day+3}, 'u1')");
    manager().setCurrentSection(section("future", ui::FutureDate::makeDay(date::localMidnightOfDayValue(day(3)))));
    auto list = loaded([&] { return manager().futureTasks(); });
    ASSERT_TRUE(list);
    ASSERT_EQ(list->length(), 1u);
    auto occurrence = list->getItemAt(0);
    EXPECT_EQ(occurrence->version(), "VIRTUAL");
    // when it is changed for the first time
    auto edited = copyOf(occurrence);
    edited->setTitle("Water the ferns");
    save(edited);
    // then
    EXPECT_EQ(logged(), (Ids{"CREATE TASK d3", "DELETE RECURRENCE_DATE d3"}));
    EXPECT_EQ(column("SELECT title FROM task WHERE id = 'd3'"), (Ids{"Water the ferns"}));
    EXPECT_TRUE(query("SELECT id FROM recurrence_date").empty());
    EXPECT_EQ(list->getItemAt(0), occurrence);
    EXPECT_EQ(occurrence->title(), "Water the ferns");
}

// A deleted task leaves every held list that showed it, the Repeating list included, and
// stays held; the counters of its buckets are asked for.
TEST_F(TasksManagerTest, DeletedTaskLeavesEveryHeldList)
{
    // given a master held in Repeating and in its project's list
    write("INSERT INTO task (id, title, isProcessed, isRecurringMaster, recurringTaskId, projectId, userId, version) "
          "VALUES ('m', 'Water plants', 1, 1, 'm', 'p', 'u1', 'vm')");
    auto repeating = loaded([&] { return manager().repeatingTasks(); });
    manager().setCurrentSection(section("projects", std::string("p")));
    auto project = loaded([&] { return manager().projectTasks(); });
    auto master = manager().heldTask("m");
    ASSERT_TRUE(repeating->contains(master));
    ASSERT_TRUE(project->contains(master));
    forgetLogged();
    // when
    send(events::TaskEvent::DELETE, copyOf(master));
    // then
    EXPECT_FALSE(repeating->contains(master));
    EXPECT_FALSE(project->contains(master));
    EXPECT_EQ(manager().heldTask("m"), master);
    EXPECT_EQ(logged(), (Ids{"DELETE TASK m"}));
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(countersAsked, (Ids{"repeating null", "future null"}));
    EXPECT_TRUE(query("SELECT id FROM task").empty());
}

} // namespace
} // namespace tivora::business
