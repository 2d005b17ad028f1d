#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "platform/date/LocalCalendar.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using model::Task;
using platform::fields::Value;
using platform::sql::Row;
using Ids = std::vector<std::string>;
namespace date = platform::date;

constexpr std::int64_t dayMs = 86'400'000;

date::TimePoint today(int offset = 0)
{
    return date::todayDayValue() + std::chrono::milliseconds(offset * dayMs);
}

Value ms(date::TimePoint t)
{
    return Value{date::toMs(t)};
}

std::shared_ptr<Task> newTask(const std::string& title, std::optional<std::string> tags = std::nullopt)
{
    auto task = std::make_shared<Task>();
    task->setTitle(title);
    task->setUserId("u1");
    task->setTags(std::move(tags));
    return task;
}

// A task as the sync service sends it: its own id, version, times and priority.
std::shared_ptr<Task> pulledTask(const std::string& id, const std::string& title)
{
    auto task = newTask(title, "x,y");
    task->setId(id);
    task->setVersion("v-service");
    task->setIsDirty(false);
    task->setPriority(7);
    task->setLastModifiedOn(date::fromMs(1'000'000));
    task->setCreatedOn(date::fromMs(500'000));
    return task;
}

Ids entryIds(const BatchResult& result)
{
    Ids ids;
    for (const auto& entry : result)
        ids.push_back(entry.id);
    return ids;
}

// The first column of each row an entry holds, as text, sorted.
Ids entryValues(const BatchEntry& entry)
{
    Ids values;
    for (const auto& row : entry.data.value_or(std::vector<Row>{}))
        values.push_back(platform::fields::toText(row.begin()->second));
    std::sort(values.begin(), values.end());
    return values;
}

class TaskDAOTest : public test::DatabaseFixture
{
protected:
    TaskDAO& dao()
    {
        if (!dao_)
            dao_ = std::make_unique<TaskDAO>(service());
        return *dao_;
    }

    template <typename T> std::shared_ptr<test::Answer<T>> await(const platform::async::AsyncToken<T>& token)
    {
        auto answer = test::listen(token);
        settle();
        EXPECT_EQ(answer->count, 1);
        return answer;
    }

    Ids linksOf(const std::string& taskId)
    {
        return column("SELECT tagId FROM task_tag WHERE taskId = :id ORDER BY rowid", {{"id", taskId}});
    }

    Row storedTask(const std::string& id)
    {
        auto rows = query("SELECT * FROM task WHERE id = :id", {{"id", id}});
        if (rows.size() != 1) {
            ADD_FAILURE() << "no single row " << id;
            return {};
        }
        return rows.front();
    }

    void storeWithDao(Task& task)
    {
        auto answer = await(dao().insertRow(task));
        ASSERT_TRUE(answer->result) << answer->fault->message;
    }

    std::unique_ptr<TaskDAO> dao_;
};

// A new task gets an id, a version, now as its modified and created time, the dirty
// flag and the next priority; its tags become one link per named piece, untrimmed;
// insertRow never stores a master.
TEST_F(TaskDAOTest, InsertStampsTheTaskAndLinksItsTags)
{
    auto task = newTask("Buy milk", "a,,b, c");
    task->setIsDirty(false);
    task->setCreatedOn(date::fromMs(5));
    task->setIsRecurringMaster(true);
    task->setRecurringTaskId("self");
    auto answer = await(dao().insertRow(*task));

    ASSERT_TRUE(answer->result);
    EXPECT_TRUE(answer->result->empty());
    ASSERT_TRUE(task->id());
    EXPECT_EQ(task->id()->size(), 36u);
    ASSERT_TRUE(task->version());
    EXPECT_NE(task->version(), task->id());
    EXPECT_EQ(task->lastModifiedOn(), date::now());
    EXPECT_EQ(task->createdOn(), task->lastModifiedOn());
    EXPECT_TRUE(task->isDirty());
    EXPECT_EQ(task->priority(), 1u);
    Row row = storedTask(*task->id());
    EXPECT_EQ(row.at("title"), Value{"Buy milk"});
    EXPECT_EQ(row.at("version"), Value{*task->version()});
    EXPECT_EQ(row.at("isRecurringMaster"), Value{std::int64_t{0}});
    EXPECT_EQ(linksOf(*task->id()), (Ids{"a", "b", " c"}));
    EXPECT_TRUE(query("SELECT * FROM recurrence").empty());

    for (const auto& tags : {std::optional<std::string>(""), std::optional<std::string>()}) {
        auto untagged = newTask("No tags", tags);
        storeWithDao(*untagged);
        EXPECT_TRUE(linksOf(*untagged->id()).empty());
    }
}

// A task that arrives with an id keeps it; an occurrence's occurrence-date row of that
// id and user is gone after the same commit.
TEST_F(TaskDAOTest, InsertKeepsAnIdAndMaterialisesItsOccurrence)
{
    exec("INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('occ', 'm', 1, 'u1'), "
         "('occ', 'm', 1, 'u2'), ('other', 'm', 2, 'u1');");
    auto task = newTask("Water plants");
    task->setId("occ");
    task->setRecurringTaskId("m");
    task->setOccurrenceDate(today());
    storeWithDao(*task);

    EXPECT_EQ(task->id(), "occ");
    EXPECT_EQ(storedTask("occ").at("recurringTaskId"), Value{"m"});
    EXPECT_EQ(column("SELECT id || '/' || userId FROM recurrence_date ORDER BY id, userId"),
              (Ids{"occ/u2", "other/u1"}));
}

// The counter starts above the largest stored priority; inserts queued back to back
// count up from it, and a pulled task with a higher priority raises it, so the next
// local task still lands on top.
TEST_F(TaskDAOTest, PrioritiesCountUpAboveEveryStoredTask)
{
    exec("INSERT INTO task (id, priority) VALUES ('old', 41);");
    dao();
    settle();
    auto first = newTask("one");
    auto second = newTask("two");
    auto third = newTask("three");
    dao().insertRow(*first);
    dao().insertRow(*second);
    dao().insertRow(*third);
    settle();
    EXPECT_EQ(column("SELECT priority FROM task WHERE id <> 'old' ORDER BY priority"), (Ids{"42", "43", "44"}));
    EXPECT_EQ(third->priority(), 44u);

    auto pulled = pulledTask("p", "pulled");
    pulled->setPriority(90);
    dao().singleSyncInsert(*pulled, false);
    auto after = newTask("after the pull");
    storeWithDao(*after);
    EXPECT_EQ(after->priority(), 91u);
    EXPECT_EQ(storedTask("p").at("priority"), Value{std::int64_t{90}});
}

// A save restamps the task, stores it unarchived and without a done date unless it
// is done, fills a missing creation time, and keeps its id and priority.
TEST_F(TaskDAOTest, UpdateRestampsAndKeepsOnlyDoneTasksArchived)
{
    auto task = newTask("Report", "a,b");
    storeWithDao(*task);
    const auto firstVersion = task->version();
    const auto priority = task->priority();
    loop.advance(60'000);
    task->setTitle("Report, final");
    task->setTags("b");
    task->setIsArchived(true);
    task->setDoneOn(date::now());
    task->setCreatedOn(std::nullopt);
    task->setIsDirty(false);
    auto answer = await(dao().updateRow(*task));

    ASSERT_TRUE(answer->result);
    EXPECT_TRUE(answer->result->empty());
    EXPECT_NE(task->version(), firstVersion);
    EXPECT_EQ(task->priority(), priority);
    EXPECT_FALSE(task->isArchived());
    EXPECT_FALSE(task->doneOn());
    EXPECT_EQ(task->createdOn(), date::now());
    Row row = storedTask(*task->id());
    EXPECT_EQ(row.at("title"), Value{"Report, final"});
    EXPECT_EQ(row.at("isArchived"), Value{std::int64_t{0}});
    EXPECT_TRUE(platform::fields::isNull(row.at("doneOn")));
    EXPECT_EQ(row.at("lastModifiedOn"), ms(date::now()));
    EXPECT_EQ(row.at("isDirty"), Value{std::int64_t{1}});
    EXPECT_EQ(linksOf(*task->id()), (Ids{"b"}));

    task->setIsDone(true);
    task->setIsArchived(true);
    task->setDoneOn(date::now());
    await(dao().updateRow(*task));
    EXPECT_EQ(storedTask(*task->id()).at("isArchived"), Value{std::int64_t{1}});
    EXPECT_EQ(storedTask(*task->id()).at("doneOn"), ms(date::now()));
}

// The first save of a virtual occurrence stores it as a task under the occurrence
// date's id and removes that date, in one transaction.
TEST_F(TaskDAOTest, TheFirstSaveOfAVirtualOccurrenceMaterialisesIt)
{
    exec("INSERT INTO task (id, title, isRecurringMaster, recurringTaskId, userId) VALUES ('m', 'Water', 1, 'm', "
         "'u1');");
    query("INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('occ', 'm', :day, 'u1')",
          {{"day", ms(today(2))}});
    TasksGateway gateway(service());
    auto day = test::listen(gateway.getByDate(*ui::FutureDate::makeDay(date::localMidnightOfDayValue(today(2)))));
    settle();
    ASSERT_TRUE(day->result);
    auto occurrence = day->result->rowsAs<Task>(TasksGateway::DAY_KEY);
    ASSERT_TRUE(occurrence && occurrence->size() == 1);
    Task& virtualTask = *occurrence->front();
    ASSERT_EQ(virtualTask.version(), "VIRTUAL");

    virtualTask.setTitle("Water the ferns");
    auto answer = await(dao().updateRow(virtualTask));

    ASSERT_TRUE(answer->result);
    Row row = storedTask("occ");
    EXPECT_EQ(row.at("title"), Value{"Water the ferns"});
    EXPECT_EQ(row.at("recurringTaskId"), Value{"m"});
    EXPECT_EQ(row.at("occurrenceDate"), ms(today(2)));
    EXPECT_NE(row.at("version"), Value{"VIRTUAL"});
    EXPECT_TRUE(query("SELECT * FROM recurrence_date").empty());
}

// A master loaded through a list query and saved again keeps every column of its rule;
// only the stamps change, and the two columns no rule carries come back empty.
TEST_F(TaskDAOTest, SavingAListedMasterKeepsItsWholeRule)
{
    exec("INSERT INTO task (id, title, isRecurringMaster, recurringTaskId, userId, isProcessed) VALUES ('m', "
         "'Water', 1, 'm', 'u1', 1);");
    query("INSERT INTO recurrence (taskId, type, frequency, interval, startOn, endOn, endOnCount, startOnCompletion, "
          "daysOfWeek, daysOfMonth, daysOfYear, weeksOfYear, monthsOfYear, positions, weekStartDay, dueAfter, "
          "nextSchedule, maxDateAdded, lastOccurrenceAdded, currentCount, lastModifiedOn, version, userId) VALUES "
          "('m', 'MONTHLY_BY_DAY', 'MONTHLY', 3, :start, :end, 9, 0, 'TU:2,FR:-1', '1,-1', '100,200', '5,6', "
          "'1,7', '2', 'MO', 4, :next, :max, :last, 6, 1, 'old', 'u1')",
          {{"start", ms(today(-90))},
           {"end", ms(today(365))},
           {"next", ms(today(10))},
           {"max", ms(today(40))},
           {"last", ms(today(-3))}});
    const char* unchanged = "SELECT taskId, type, frequency, interval, startOn, endOn, endOnCount, startOnCompletion, "
                            "daysOfWeek, daysOfMonth, daysOfYear, weeksOfYear, monthsOfYear, positions, "
                            "nextSchedule, maxDateAdded, lastOccurrenceAdded, currentCount, userId FROM recurrence";
    const auto before = query(unchanged);
    TasksGateway gateway(service());
    auto listed = test::listen(gateway.getBySection("repeating"));
    settle();
    ASSERT_TRUE(listed->result && *listed->result && (*listed->result)->size() == 1);
    Task& master = *(*listed->result)->front();

    master.setTitle("Water the garden");
    auto answer = await(dao().updateRow(master));

    ASSERT_TRUE(answer->result);
    EXPECT_EQ(query(unchanged), before);
    auto stamps = query("SELECT version, lastModifiedOn, weekStartDay, dueAfter FROM recurrence");
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(stamps[0].at("version"), Value{*master.version()});
    EXPECT_EQ(stamps[0].at("lastModifiedOn"), ms(date::now()));
    EXPECT_TRUE(platform::fields::isNull(stamps[0].at("weekStartDay")));
    EXPECT_TRUE(platform::fields::isNull(stamps[0].at("dueAfter")));
}

// A statement that fails inside a write (here a trigger refusing one tag link) rolls
// the whole write back: the stored row and its links stay as they were, and the token
// answers the fault. The failed insert still used up its priority.
TEST_F(TaskDAOTest, AFailingStatementLeavesTheStoredRowUnchanged)
{
    auto stored = newTask("before", "a");
    storeWithDao(*stored);
    exec("CREATE TRIGGER refuse_link BEFORE INSERT ON task_tag WHEN NEW.tagId = 'boom' "
         "BEGIN SELECT RAISE(ABORT, 'link refused'); END;");
    const Row before = storedTask(*stored->id());
    const auto priorityBefore = dao().currentPriority();

    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<test::Answer<bool>>()> write;
    };
    auto faulted = [this](auto token) {
        auto answer = std::make_shared<test::Answer<bool>>();
        token.addResponder([answer](const auto&) { ++answer->count; },
                           [answer](const platform::async::Fault& f) {
                               answer->fault = f;
                               ++answer->count;
                           });
        settle();
        return answer;
    };
    const Case cases[] = {
        {"update",
         [&] {
             auto copy = std::make_shared<Task>(*stored);
             copy->setTitle("after");
             copy->setTags("a,boom");
             return faulted(dao().updateRow(*copy));
         }},
        {"pulled write",
         [&] {
             auto pulled = pulledTask(*stored->id(), "pulled");
             pulled->setPriority(0);
             pulled->setTags("boom");
             return faulted(dao().singleSyncInsert(*pulled, false));
         }},
        {"insert",
         [&] {
             auto fresh = newTask("fresh", "boom");
             fresh->setId("fresh");
             return faulted(dao().insertRow(*fresh));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = c.write();
        EXPECT_EQ(answer->count, 1);
        ASSERT_TRUE(answer->fault);
        EXPECT_NE(answer->fault->message.find("link refused"), std::string::npos);
        EXPECT_EQ(storedTask(*stored->id()), before);
        EXPECT_EQ(linksOf(*stored->id()), (Ids{"a"}));
    }
    EXPECT_TRUE(query("SELECT id FROM task WHERE id = 'fresh'").empty());
    EXPECT_EQ(dao().currentPriority(), priorityBefore + 1);
}

// Saves of a list are one transaction each; the one answer comes after the last, with
// the first fault when any failed; an empty list answers too, in a later turn.
TEST_F(TaskDAOTest, ListWritesAnswerOnceWithTheFirstFault)
{
    exec("CREATE TRIGGER refuse_link BEFORE INSERT ON task_tag WHEN NEW.tagId = 'boom' "
         "BEGIN SELECT RAISE(ABORT, 'link refused'); END;");
    auto failing = newTask("failing", "boom");
    failing->setId("failing");
    auto fine = newTask("fine");
    fine->setId("fine");
    auto answer = await(dao().updateRows({failing, fine}));
    EXPECT_TRUE(answer->fault);
    EXPECT_EQ(column("SELECT title FROM task"), (Ids{"fine"}));

    auto empty = test::listen(dao().updateRows({}));
    auto noIds = test::listen(dao().syncDelete({}));
    auto noPulls = test::listen(dao().syncOverwrite({}));
    EXPECT_FALSE(empty->answered());
    settle();
    for (auto count : {empty->count, noIds->count, noPulls->count})
        EXPECT_EQ(count, 1);
    ASSERT_TRUE(empty->result && noIds->result && noPulls->result);
    EXPECT_TRUE(empty->result->empty());
    EXPECT_TRUE(noIds->result->empty());
    EXPECT_FALSE(*noPulls->result);

    auto pulls = await(dao().syncOverwrite({pulledTask("p1", "one"), pulledTask("p2", "two")}));
    ASSERT_TRUE(pulls->result);
    EXPECT_FALSE(*pulls->result);
    auto deletes = await(dao().syncDelete({"p1", "fine"}));
    ASSERT_TRUE(deletes->result);
    EXPECT_EQ(column("SELECT id FROM task"), (Ids{"p2"}));
}

// Saves of a list made together: one failing task keeps every task of the list out of
// the file, whatever its place; a list that stores is stored whole, links included.
TEST_F(TaskDAOTest, ListWritesTogetherStoreAllOrNothing)
{
    exec("CREATE TRIGGER refuse_link BEFORE INSERT ON task_tag WHEN NEW.tagId = 'boom' "
         "BEGIN SELECT RAISE(ABORT, 'link refused'); END;");
    auto first = newTask("first", "a");
    first->setId("first");
    auto failing = newTask("failing", "boom");
    failing->setId("failing");
    auto last = newTask("last");
    last->setId("last");

    auto refused = await(dao().updateRowsTogether({first, failing, last}));
    ASSERT_TRUE(refused->fault);
    EXPECT_TRUE(query("SELECT id FROM task").empty());
    EXPECT_TRUE(query("SELECT taskId FROM task_tag").empty());

    failing->setTags("b");
    auto stored = await(dao().updateRowsTogether({first, failing, last}));
    ASSERT_TRUE(stored->result);
    EXPECT_EQ(column("SELECT id FROM task ORDER BY id"), (Ids{"failing", "first", "last"}));
    EXPECT_EQ(column("SELECT tagId FROM task_tag ORDER BY tagId"), (Ids{"a", "b"}));

    auto none = await(dao().updateRowsTogether({}));
    ASSERT_TRUE(none->result);
    EXPECT_TRUE(none->result->empty());
}

// A deletion takes the task's dates, rule and tag links with it; its instances stay.
TEST_F(TaskDAOTest, DeleteRemovesTheTaskWithWhatHangsOnIt)
{
    exec("INSERT INTO task (id, isRecurringMaster, recurringTaskId, userId, tags) VALUES ('m', 1, 'm', 'u1', 'a'), "
         "('i', 0, 'm', 'u1', 'a');"
         "INSERT INTO task_tag (taskId, tagId) VALUES ('m', 'a'), ('i', 'a');"
         "INSERT INTO recurrence (taskId, type, userId) VALUES ('m', 'DAILY', 'u1');"
         "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d', 'm', 1, 'u1');");
    auto master = newTask("master");
    master->setId("m");
    auto answer = await(dao().deleteRow(*master));

    ASSERT_TRUE(answer->result);
    EXPECT_TRUE(answer->result->empty());
    EXPECT_EQ(column("SELECT id FROM task"), (Ids{"i"}));
    EXPECT_EQ(column("SELECT taskId FROM task_tag"), (Ids{"i"}));
    EXPECT_TRUE(query("SELECT * FROM recurrence").empty());
    EXPECT_TRUE(query("SELECT * FROM recurrence_date").empty());

    auto unknown = await(dao().deleteById("nobody"));
    ASSERT_TRUE(unknown->result);
    EXPECT_TRUE(unknown->result->empty());
}

// Adding dates answers one "date_added" entry per date (absent for a day the master
// already had) and the rule's new last date; with no date at all, an empty answer.
// A single date moves the last date even backwards.
TEST_F(TaskDAOTest, AddingDatesReportsWhatWasAdded)
{
    exec("INSERT INTO recurrence (taskId, type, userId) VALUES ('m', 'DAILY', 'u1');");
    query("INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('known', 'm', :day, 'u1')",
          {{"day", ms(today(1))}});
    auto answer = await(dao().insertMultipleDates({{"m", "u1", {today(1), today(2)}}, {"other", "u1", {}}}));

    ASSERT_TRUE(answer->result);
    const BatchResult& entries = *answer->result;
    ASSERT_EQ(entryIds(entries), (Ids{"date_added", "date_added", "max_date_change"}));
    EXPECT_FALSE(entries[0].data);
    ASSERT_TRUE(entries[1].data);
    ASSERT_TRUE(entries[2].data);
    EXPECT_EQ(entries[2].data->front().at("maxDateAdded"), ms(today(2)));
    EXPECT_EQ(entries[2].data->front().at("taskId"), Value{"m"});
    EXPECT_EQ(query("SELECT * FROM recurrence_date").size(), 2u);

    auto nothing = await(dao().insertMultipleDates({{"m", "u1", {}}}));
    ASSERT_TRUE(nothing->result);
    EXPECT_TRUE(nothing->result->empty());

    model::RecurrenceDate earlier;
    earlier.setTaskId("m");
    earlier.setUserId("u1");
    earlier.setOccurrenceDate(today(1));
    auto single = await(dao().insertDate(earlier));
    ASSERT_TRUE(single->result);
    EXPECT_TRUE(earlier.id());
    EXPECT_EQ(query("SELECT * FROM recurrence_date").size(), 2u); // the day was known: ignored
    EXPECT_EQ(column("SELECT maxDateAdded FROM recurrence"), (Ids{std::to_string(date::toMs(today(1)))}));
}

// A rule reset replaces the master's dates after the start day, drops its instances on
// days it no longer has (with their tag links), keeps those whose occurrence or
// schedule day it still has, and then drops the dates such instances already stand for.
TEST_F(TaskDAOTest, AResetReplacesLaterDatesAndDropsStrandedInstances)
{
    exec("INSERT INTO recurrence (taskId, type, userId, maxDateAdded) VALUES ('m', 'DAILY', 'u1', 7);"
         "INSERT INTO task_tag (taskId, tagId) VALUES ('iDrop', 'a'), ('iKeep', 'a');");
    const std::string dates = "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES (:id, 'm', "
                              ":day, :user)";
    query(dates, {{"id", "before"}, {"day", ms(today(-1))}, {"user", "u1"}});
    query(dates, {{"id", "old1"}, {"day", ms(today(1))}, {"user", "u1"}});
    query(dates, {{"id", "old3"}, {"day", ms(today(3))}, {"user", "u1"}});
    query(dates, {{"id", "otherUser"}, {"day", ms(today(3))}, {"user", "u2"}});
    const std::string instance = "INSERT INTO task (id, recurringTaskId, userId, occurrenceDate, scheduleDate) VALUES "
                                 "(:id, 'm', 'u1', :occurrence, :schedule)";
    query(instance, {{"id", "iKeep"}, {"occurrence", ms(today(1))}, {"schedule", ms(today(1))}});
    query(instance, {{"id", "iDrop"}, {"occurrence", ms(today(3))}, {"schedule", ms(today(3))}});
    query(instance, {{"id", "iMoved"}, {"occurrence", ms(today(3))}, {"schedule", ms(today(4))}});
    query(instance, {{"id", "iBefore"}, {"occurrence", ms(today(-2))}, {"schedule", ms(today(-2))}});

    auto answer = await(dao().resetOccurrencies("m", "u1", {today(1), today(4)}, today(0)));

    ASSERT_TRUE(answer->result);
    const BatchResult& entries = *answer->result;
    ASSERT_EQ(entryIds(entries),
              (Ids{"deleted_dates", "date_added", "date_added", "max_date_change", "deleted_tasks", "deleted_dates"}));
    EXPECT_EQ(entryValues(entries[0]), (Ids{"old1", "old3"}));
    EXPECT_EQ(entries[3].data->front().at("maxDateAdded"), ms(today(4)));
    EXPECT_EQ(entryValues(entries[4]), (Ids{"iDrop"}));
    EXPECT_EQ(entryValues(entries[5]).size(), 2u); // the new dates of days 1 and 4
    EXPECT_EQ(column("SELECT id FROM recurrence_date ORDER BY id"), (Ids{"before", "otherUser"}));
    EXPECT_EQ(column("SELECT id FROM task ORDER BY id"), (Ids{"iBefore", "iKeep", "iMoved"}));
    EXPECT_EQ(column("SELECT taskId FROM task_tag"), (Ids{"iKeep"}));

    // Without new dates the rule keeps its last date.
    auto none = await(dao().resetOccurrencies("m", "u1", {}, today(0)));
    ASSERT_TRUE(none->result);
    EXPECT_EQ(entryIds(*none->result), (Ids{"deleted_dates", "max_date_change", "deleted_tasks", "deleted_dates"}));
    EXPECT_EQ(column("SELECT maxDateAdded FROM recurrence"), (Ids{std::to_string(date::toMs(today(4)))}));
}

// Emptying the trash removes the trashed rows with their dates, rules and links and
// reports each; instances of a trashed master outside the trash stay.
TEST_F(TaskDAOTest, EmptyingTheTrashReportsWhatWentWithIt)
{
    auto empty = await(dao().emptyTrash());
    ASSERT_TRUE(empty->result);
    ASSERT_EQ(entryIds(*empty->result), (Ids{"deleted_tasks", "deleted_dates", "deleted_recurrences"}));
    for (const auto& entry : *empty->result)
        EXPECT_FALSE(entry.data);

    exec("INSERT INTO task (id, title, isDeleted, isRecurringMaster, recurringTaskId, userId) VALUES "
         "('tm', 'master', 1, 1, 'tm', 'u1'), ('t', 'task', 1, 0, NULL, 'u1'), ('i', 'instance', 0, 0, 'tm', 'u1');"
         "INSERT INTO task_tag (taskId, tagId) VALUES ('tm', 'a'), ('t', 'a'), ('i', 'a');"
         "INSERT INTO recurrence (taskId, type, userId) VALUES ('tm', 'DAILY', 'u1');"
         "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d', 'tm', 1, 'u1');");
    auto answer = await(dao().emptyTrash());

    ASSERT_TRUE(answer->result);
    const BatchResult& entries = *answer->result;
    ASSERT_EQ(entries.size(), 3u);
    auto trashed = entries[0].rowsAs<Task>();
    ASSERT_TRUE(trashed);
    Ids titles;
    for (const auto& task : *trashed)
        titles.push_back(task->title().value_or(""));
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (Ids{"master", "task"}));
    EXPECT_EQ(entryValues(entries[1]), (Ids{"d"}));
    EXPECT_EQ(entryValues(entries[2]), (Ids{"tm"}));
    EXPECT_EQ(column("SELECT id || ' of ' || recurringTaskId FROM task"), (Ids{"i of tm"}));
    EXPECT_EQ(column("SELECT taskId FROM task_tag"), (Ids{"i"}));
    EXPECT_TRUE(query("SELECT * FROM recurrence").empty());
    EXPECT_TRUE(query("SELECT * FROM recurrence_date").empty());
}

// A pulled task is stored exactly as received, with its tag links, unless a change of
// it waits in the log of the channel it came through, whatever that change is.
TEST_F(TaskDAOTest, APulledTaskIsHeldBackByAChangeWaitingInItsChannelsLog)
{
    exec("INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES ('l', 'TASK', 'inAccountLog', 'id', "
         "'DELETE'), ('l2', 'PROJECT', 'projectOnly', 'name', 'UPDATE');"
         "INSERT INTO sync_log_share (id, entityType, entityId, field, action) VALUES ('s', 'TASK', 'inShareLog', "
         "'title', 'UPDATE');");
    struct Case
    {
        const char* id;
        bool shared;
        bool written;
    };
    const Case cases[] = {
        {"inAccountLog", false, false}, {"inShareLog", false, true},  {"inShareLog", true, false},
        {"inAccountLog", true, true},   {"projectOnly", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.shared ? " shared" : " account"));
        exec("DELETE FROM task; DELETE FROM task_tag;");
        auto pulled = pulledTask(c.id, "pulled");
        pulled->setAssignedToId("");
        auto answer = await(dao().syncOverwrite({pulled}, c.shared));
        ASSERT_TRUE(answer->result);
        if (!c.written) {
            ASSERT_TRUE(*answer->result);
            EXPECT_TRUE((*answer->result)->empty());
            EXPECT_TRUE(query("SELECT * FROM task").empty());
            EXPECT_TRUE(linksOf(c.id).empty());
            continue;
        }
        EXPECT_FALSE(*answer->result);
        Row row = storedTask(c.id);
        EXPECT_EQ(row.at("version"), Value{"v-service"});
        EXPECT_EQ(row.at("isDirty"), Value{std::int64_t{0}});
        EXPECT_EQ(row.at("lastModifiedOn"), Value{std::int64_t{1'000'000}});
        EXPECT_EQ(row.at("createdOn"), Value{std::int64_t{500'000}});
        EXPECT_EQ(row.at("priority"), Value{std::int64_t{7}});
        EXPECT_TRUE(platform::fields::isNull(row.at("assignedToId")));
        EXPECT_EQ(linksOf(c.id), (Ids{"x", "y"}));
    }
}

// A fetch's tasks are written in one transaction that still tells, per task, whether
// its guard held it back; a failing write leaves none of them written.
TEST_F(TaskDAOTest, PulledTasksWrittenTogetherAnswerPerTaskAndFailAsOne)
{
    exec("INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES ('l', 'TASK', 'held', 'title', "
         "'UPDATE');"
         "INSERT INTO task (id, title) VALUES ('held', 'local edit');");
    // given three pulled tasks, the middle one with a change waiting in the log
    std::vector<TaskDAO::TaskPtr> pulled{pulledTask("a", "first"), pulledTask("held", "pulled"),
                                         pulledTask("b", "third")};
    // when they are written together
    auto answer = await(dao().syncInsertAll(pulled, false));
    // then each has its outcome, the held one keeps its local row, the others their links
    ASSERT_TRUE(answer->result);
    EXPECT_EQ(*answer->result, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(storedTask("held").at("title"), Value{"local edit"});
    EXPECT_EQ(storedTask("a").at("title"), Value{"first"});
    EXPECT_EQ(linksOf("b"), (Ids{"x", "y"}));
    EXPECT_TRUE(linksOf("held").empty());

    // given a store that refuses the last task's tag links
    exec("DELETE FROM task; DELETE FROM task_tag; DELETE FROM sync_log;"
         "CREATE TRIGGER refuse BEFORE INSERT ON task_tag WHEN NEW.taskId = 'b' BEGIN SELECT RAISE(ABORT, 'disk "
         "full'); END;");
    // when the same tasks are written together
    auto failed = await(dao().syncInsertAll(pulled, false));
    // then the answer is the fault and no task nor link was written
    ASSERT_TRUE(failed->fault);
    EXPECT_TRUE(query("SELECT * FROM task").empty());
    EXPECT_TRUE(query("SELECT * FROM task_tag").empty());

    // and no task at all answers an empty list
    auto none = await(dao().syncInsertAll({}, false));
    ASSERT_TRUE(none->result);
    EXPECT_TRUE(none->result->empty());
}

// The guard race: a pulled write is queued, then a local save and its log row. The
// check runs inside the pulled write, so the write lands first and the local value
// survives it.
TEST_F(TaskDAOTest, ALocalSaveQueuedAfterAPullSurvivesIt)
{
    auto local = newTask("draft");
    storeWithDao(*local);
    auto pulled = pulledTask(*local->id(), "from the service");

    auto pull = test::listen(dao().singleSyncInsert(*pulled, false));
    local->setTitle("edited here");
    dao().updateRow(*local);
    service().execute("INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES ('l', 'TASK', :id, "
                      "'title', 'UPDATE')",
                      {{"id", *local->id()}});
    settle();

    ASSERT_TRUE(pull->result);
    EXPECT_FALSE(*pull->result); // written, before the local save
    EXPECT_EQ(storedTask(*local->id()).at("title"), Value{"edited here"});
    EXPECT_EQ(linksOf(*local->id()), Ids{});

    // A later pull of the same task is held back by the waiting change.
    auto again = await(dao().singleSyncInsert(*pulledTask(*local->id(), "again"), false));
    ASSERT_TRUE(again->result && *again->result);
    EXPECT_EQ(storedTask(*local->id()).at("title"), Value{"edited here"});
}

// Purges remove rows last changed before six months ago that are in the trash, and
// archived ones unless told not to, with their tag links, rules and dates; a row
// changed exactly at the cut-off stays.
TEST_F(TaskDAOTest, PurgesRemoveOldRowsWithWhatHangsOnThem)
{
    const auto cutoff = date::addMonths(date::now(), -6);
    const auto before = cutoff - std::chrono::milliseconds(1);
    const std::string insert = "INSERT INTO task (id, isArchived, isDeleted, isDone, isRecurringMaster, "
                               "lastModifiedOn) VALUES (:id, :archived, :deleted, :archived, :master, :changed)";
    struct Stored
    {
        const char* id;
        int archived, deleted, master;
        date::TimePoint changed;
    };
    for (const auto& r : {Stored{"oldArchived", 1, 0, 0, before}, Stored{"oldTrashed", 0, 1, 0, before},
                          Stored{"atCutoff", 1, 1, 0, cutoff}, Stored{"recentTrashed", 0, 1, 0, date::now()},
                          Stored{"oldOpen", 0, 0, 0, before}, Stored{"oldMaster", 1, 0, 1, before}})
        query(insert, {{"id", r.id},
                       {"archived", std::int64_t{r.archived}},
                       {"deleted", std::int64_t{r.deleted}},
                       {"master", std::int64_t{r.master}},
                       {"changed", ms(r.changed)}});
    exec("INSERT INTO task_tag (taskId, tagId) VALUES ('oldArchived', 'a'), ('oldTrashed', 'a'), ('oldOpen', 'a');"
         "INSERT INTO recurrence (taskId, type, userId) VALUES ('oldMaster', 'DAILY', 'u1');"
         "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d', 'oldMaster', 1, 'u1');");

    auto trashOnly = await(dao().purgeArchives(false));
    ASSERT_TRUE(trashOnly->result);
    EXPECT_FALSE(*trashOnly->result);
    EXPECT_EQ(column("SELECT id FROM task ORDER BY id"),
              (Ids{"atCutoff", "oldArchived", "oldMaster", "oldOpen", "recentTrashed"}));
    EXPECT_EQ(column("SELECT taskId FROM task_tag ORDER BY taskId"), (Ids{"oldArchived", "oldOpen"}));

    auto all = await(dao().purgeArchives());
    ASSERT_TRUE(all->result);
    EXPECT_EQ(column("SELECT id FROM task ORDER BY id"), (Ids{"atCutoff", "oldOpen", "recentTrashed"}));
    EXPECT_EQ(column("SELECT taskId FROM task_tag"), (Ids{"oldOpen"}));
    EXPECT_TRUE(query("SELECT * FROM recurrence").empty());
    EXPECT_TRUE(query("SELECT * FROM recurrence_date").empty());
}

// The past dates of trashed masters go; today's date, and the dates of masters that
// are not in the trash, stay.
TEST_F(TaskDAOTest, PastDatesOfTrashedMastersArePurged)
{
    exec("INSERT INTO task (id, isDeleted, isRecurringMaster) VALUES ('trashed', 1, 1), ('live', 0, 1);");
    const std::string insert = "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES (:id, "
                               ":master, :day, 'u1')";
    query(insert, {{"id", "trashedPast"}, {"master", "trashed"}, {"day", ms(today(-1))}});
    query(insert, {{"id", "trashedToday"}, {"master", "trashed"}, {"day", ms(today())}});
    query(insert, {{"id", "livePast"}, {"master", "live"}, {"day", ms(today(-1))}});

    auto answer = await(dao().purgeDatesFromDeletedTasks());

    ASSERT_TRUE(answer->result);
    EXPECT_FALSE(*answer->result);
    EXPECT_EQ(column("SELECT id FROM recurrence_date ORDER BY id"), (Ids{"livePast", "trashedToday"}));
}

} // namespace
} // namespace tivora::data
