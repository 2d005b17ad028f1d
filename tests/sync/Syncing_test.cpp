#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/date/LocalCalendar.h"
#include "support/DatabaseFixture.h"
#include "sync/PushChunk.h"
#include "sync/Syncing.h"

namespace tivora::sync {
namespace {

using platform::fields::Value;
using platform::sql::Row;

std::string textOf(const Row& row, const char* column)
{
    auto found = row.find(column);
    return found == row.end() || platform::fields::isNull(found->second) ? std::string("NULL")
                                                                         : platform::fields::toText(found->second);
}

std::int64_t ms(int year, int month, int day)
{
    return platform::date::toMs(platform::date::fromUtcFields({year, month, day, 0, 0, 0, 0}));
}

class SyncingTest : public test::DatabaseFixture
{
protected:
    static model::ChangeLog record(const char* action, const char* entityType, const char* entityId,
                                   std::int64_t modifiedOn = 1000, const char* field = "id")
    {
        model::ChangeLog change;
        change.action = action;
        change.entityType = entityType;
        change.entityId = entityId;
        change.field = field;
        change.modifiedOn = platform::date::fromMs(modifiedOn);
        change.version = std::string("v-") + entityId;
        return change;
    }

    template <typename T> T await(const platform::async::AsyncToken<T>& token)
    {
        auto answer = test::listen(token);
        settle();
        EXPECT_EQ(answer->count, 1);
        if (answer->fault)
            ADD_FAILURE() << answer->fault->message;
        return answer->result.value_or(T{});
    }
    LogWrite log(model::ChangeLog change, bool shared = false) { return await(store.insertRow(change, shared)); }

    // "TYPE/id/field/action" of every row, in the order the log is read.
    std::vector<std::string> rows(const char* table = "sync_log")
    {
        std::vector<std::string> out;
        for (const auto& row : query(std::string("SELECT * FROM ") + table + " ORDER BY modifiedOn, rowid"))
            out.push_back(textOf(row, "entityType") + "/" + textOf(row, "entityId") + "/" + textOf(row, "field") + "/" +
                          textOf(row, "action"));
        return out;
    }
    std::vector<std::string> entityIds(const std::vector<std::shared_ptr<model::ChangeLog>>& log)
    {
        std::vector<std::string> out;
        for (const auto& change : log)
            out.push_back(change->entityId.value_or("") + "/" + change->action.value_or(""));
        return out;
    }

    Syncing store{service()};
};

// An item made and deleted between two pushes never reaches the service: its rows go
// and the deletion is not stored. A deletion of anything else is stored.
TEST_F(SyncingTest, DeletionAfterAWaitingCreationLeavesNoTraceOfTheItem)
{
    // given a task whose creation and an update wait in the log, beside another item
    log(record("CREATE", "TASK", "t1", 1000));
    log(record("UPDATE", "TASK", "t1", 2000, "title"));
    log(record("UPDATE", "PROJECT", "p1", 2000, "name"));
    // when the task and an item never created here are deleted
    LogWrite purged = log(record("DELETE", "TASK", "t1", 3000));
    LogWrite stored = log(record("DELETE", "TAG", "g1", 3000));
    // then the task left nothing and the tag's deletion waits
    EXPECT_TRUE(purged.purged);
    EXPECT_FALSE(purged.stored);
    EXPECT_TRUE(stored.stored);
    EXPECT_FALSE(stored.purged);
    EXPECT_EQ(rows(), (std::vector<std::string>{"PROJECT/p1/name/UPDATE", "TAG/g1/id/DELETE"}));
}

// A creation that a read of the log has picked up may already be at the service, so
// deleting that item must travel too, whether the push is done or still to come.
TEST_F(SyncingTest, DeletionOfAnItemWhoseCreationIsBeingPushedIsStored)
{
    // given a task's creation read for a push
    log(record("CREATE", "TASK", "t1", 1000));
    LogRecords chunk = await(store.retrieveLog());
    ASSERT_EQ(chunk.log.size(), 1u);
    // when the task is deleted before the push has answered
    LogWrite write = log(record("DELETE", "TASK", "t1", 2000));
    // then the deletion is stored beside the creation
    EXPECT_TRUE(write.stored);
    EXPECT_FALSE(write.purged);
    EXPECT_EQ(rows(), (std::vector<std::string>{"TASK/t1/id/CREATE", "TASK/t1/id/DELETE"}));
    // and once the pushed rows are deleted, the deletion is the next thing to push
    await(store.deleteRows(chunk.log));
    EXPECT_EQ(entityIds(await(store.retrieveLog()).log), (std::vector<std::string>{"t1/DELETE"}));
}

TEST_F(SyncingTest, DeletionLoggedWhileTheLogIsBeingReadIsStored)
{
    // given a read of the log under way when a task with a waiting creation is deleted
    log(record("CREATE", "TASK", "t1", 1000));
    auto reading = test::listen(store.retrieveLog());
    model::ChangeLog deletion = record("DELETE", "TASK", "t1", 2000);
    auto write = test::listen(store.insertRow(deletion));
    settle();
    // then whatever the read picked up, the deletion follows it
    ASSERT_TRUE(reading->result && write->result);
    EXPECT_TRUE(write->result->stored);
    EXPECT_EQ(rows(), (std::vector<std::string>{"TASK/t1/id/CREATE", "TASK/t1/id/DELETE"}));
}

// What is being pushed on one channel says nothing of the other.
TEST_F(SyncingTest, EachLogJudgesItsOwnCreations)
{
    // given a shared task whose creation is read for the account push, still waiting in the share log
    log(record("CREATE", "TASK", "t1", 1000));
    log(record("CREATE", "TASK", "t1", 1000), true);
    await(store.retrieveLog());
    // when its deletion goes into both logs
    LogWrite account = log(record("DELETE", "TASK", "t1", 2000));
    LogWrite share = log(record("DELETE", "TASK", "t1", 2000), true);
    // then the account log keeps it and the share log forgets the task
    EXPECT_TRUE(account.stored);
    EXPECT_TRUE(share.purged);
    EXPECT_EQ(rows("sync_log").size(), 2u);
    EXPECT_TRUE(rows("sync_log_share").empty());
}

// Every logged change is a row of its own, read oldest first; changes made at the
// same instant come back in the order they were written.
TEST_F(SyncingTest, LogIsReadByTimeThenInWritingOrder)
{
    // given records logged out of time order, several of them at one instant
    log(record("UPDATE", "TASK", "a", 2000, "title"));
    log(record("UPDATE", "TASK", "b", 1000, "title"));
    log(record("UPDATE", "TASK", "c", 2000, "title"));
    log(record("UPDATE", "TASK", "d", 1000, "title"));
    log(record("UPDATE", "TASK", "a", 2000, "title"));
    // when the log is read
    LogRecords read = await(store.retrieveLog());
    // then it is in time order, ties in writing order, and the repeat is a row of its own
    EXPECT_EQ(entityIds(read.log),
              (std::vector<std::string>{"b/UPDATE", "d/UPDATE", "a/UPDATE", "c/UPDATE", "a/UPDATE"}));
    EXPECT_NE(read.log[2]->id, read.log[4]->id);
}

TEST_F(SyncingTest, RecordWithoutVersionGetsOneThatBothLogsShare)
{
    // given an update without a version, logged into both logs in turn
    model::ChangeLog change = record("UPDATE", "TASK", "t1", 1000, "isDone");
    change.version.reset();
    change.value = "true";
    await(store.insertRow(change));
    await(store.insertRow(change, true));
    // then the record carries a fresh version and both rows hold it, each with an id of its own
    ASSERT_TRUE(change.version && !change.version->empty());
    auto account = query("SELECT id, version, value, isBackup FROM sync_log");
    auto share = query("SELECT id, version FROM sync_log_share");
    ASSERT_EQ(account.size(), 1u);
    ASSERT_EQ(share.size(), 1u);
    EXPECT_EQ(textOf(account[0], "version"), *change.version);
    EXPECT_EQ(textOf(share[0], "version"), *change.version);
    EXPECT_NE(textOf(account[0], "id"), textOf(share[0], "id"));
    EXPECT_EQ(textOf(account[0], "value"), "true");
    EXPECT_EQ(textOf(account[0], "isBackup"), "0");
}

// Only items whose creation waits are read in full; an update travels as its record.
TEST_F(SyncingTest, ReadingTheLogBringsTheItemsOfPendingCreations)
{
    // given one item of every kind created, and a task that was only updated
    exec("INSERT INTO task (id, title, lastModifiedOn, version, isRecurringMaster) VALUES "
         "('t1', 'Water the plants', 5000, 'tv1', 1), ('t2', 'Old task', 5000, 'tv2', 0);"
         "INSERT INTO project (id, name) VALUES ('p1', 'Garden');"
         "INSERT INTO context (id, name) VALUES ('c1', 'Home');"
         "INSERT INTO tag (id, name) VALUES ('g1', 'errands');"
         "INSERT INTO contact (id, name, email) VALUES ('k1', 'Grace', 'grace@example.com');"
         "INSERT INTO recurrence (taskId, type, frequency, interval, daysOfWeek, daysOfMonth, positions, "
         "lastModifiedOn, version, userId) VALUES ('t1', 'MONTHLY', 'MONTHLY', 2, 'MO,FR:-1', '1,15', '-1', 10, "
         "'rule-version', 'u1');"
         "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d1', 't1', 86400000, 'u1');");
    for (auto [type, id] : std::vector<std::pair<const char*, const char*>>{{"TASK", "t1"},
                                                                            {"PROJECT", "p1"},
                                                                            {"CONTEXT", "c1"},
                                                                            {"TAG", "g1"},
                                                                            {"CONTACT", "k1"},
                                                                            {"RECURRENCE", "t1"},
                                                                            {"RECURRENCE_DATE", "d1"}})
        log(record("CREATE", type, id));
    log(record("UPDATE", "TASK", "t2", 1000, "title"));
    // when the log is read
    LogRecords read = await(store.retrieveLog());
    // then each list holds its created item
    EXPECT_EQ(read.log.size(), 8u);
    ASSERT_EQ(read.tasks.size(), 1u);
    EXPECT_EQ(read.tasks[0]->title(), "Water the plants");
    ASSERT_EQ(read.projects.size(), 1u);
    EXPECT_EQ(read.projects[0]->name(), "Garden");
    ASSERT_EQ(read.contexts.size(), 1u);
    ASSERT_EQ(read.tags.size(), 1u);
    ASSERT_EQ(read.contacts.size(), 1u);
    EXPECT_EQ(read.contacts[0]->email(), "grace@example.com");
    ASSERT_EQ(read.recurrenceDates.size(), 1u);
    EXPECT_EQ(read.recurrenceDates[0]->taskId(), "t1");
    // and the rule has its lists, and its master's stamps rather than its own
    ASSERT_EQ(read.recurrence.size(), 1u);
    const model::Recurrence& rule = *read.recurrence[0];
    EXPECT_EQ(rule.taskId(), "t1");
    EXPECT_EQ(rule.interval(), 2);
    EXPECT_EQ(rule.daysOfWeekString(), "MO,FR:-1");
    EXPECT_EQ(rule.daysOfMonthString(), "1,15");
    EXPECT_EQ(rule.positionsString(), "-1");
    EXPECT_EQ(rule.version(), "tv1");
    EXPECT_EQ(rule.lastModifiedOn(), platform::date::fromMs(5000));
}

TEST_F(SyncingTest, EmptyLogReadsAsEmptyLists)
{
    LogRecords read = await(store.retrieveLog());
    EXPECT_TRUE(read.log.empty() && read.tasks.empty() && read.projects.empty() && read.contexts.empty() &&
                read.tags.empty() && read.contacts.empty() && read.recurrence.empty() && read.recurrenceDates.empty());
}

// The share log carries every task it names, and the projects and contacts of shared
// tasks that changed since the last pull or whose task it names.
TEST_F(SyncingTest, ShareLogBringsTheTasksAndWhatSharedTasksUse)
{
    // given shared tasks using projects and contacts of various ages, and an unshared one
    exec("INSERT INTO project (id, name, lastModifiedOn) VALUES ('pNew', 'new', 5000), ('pOld', 'old', 10), "
         "('pLogged', 'logged', 10), ('pPrivate', 'private', 5000);"
         "INSERT INTO contact (id, name, lastModifiedOn) VALUES ('kNew', 'new', 5000), ('kOld', 'old', 10);"
         "INSERT INTO task (id, title, isShared, projectId, assignedToId) VALUES "
         "('s1', 'a', 1, 'pNew', 'kOld'), ('s2', 'b', 1, 'pOld', 'kNew'), ('s3', 'c', 1, 'pLogged', NULL), "
         "('u1', 'd', 0, 'pPrivate', NULL);");
    log(record("UPDATE", "TASK", "s3", 1000, "title"), true);
    log(record("DELETE", "TASK", "gone", 1000), true);
    // when the share log is read for changes since 1000 ms
    LogRecords read = await(store.retrieveShareLog(platform::date::fromMs(1000)));
    // then
    auto ids = [](const auto& items) {
        std::set<std::string> out;
        for (const auto& item : items)
            out.insert(item->id().value_or(""));
        return out;
    };
    EXPECT_EQ(read.log.size(), 2u);
    EXPECT_EQ(ids(read.tasks), (std::set<std::string>{"s3"}));
    EXPECT_EQ(ids(read.projects), (std::set<std::string>{"pNew", "pLogged"}));
    EXPECT_EQ(ids(read.contacts), (std::set<std::string>{"kNew"}));
}

TEST_F(SyncingTest, CheckSharedCountsTheShareLogAndSharedTasks)
{
    EXPECT_EQ(await(store.checkShared()).log, 0);
    exec("INSERT INTO task (id, isShared) VALUES ('s1', 1), ('u1', 0);");
    log(record("UPDATE", "TASK", "s1", 1000, "title"), true);
    log(record("UPDATE", "TASK", "s1", 1000, "isDone"), true);
    SharedTotals totals = await(store.checkShared());
    EXPECT_EQ(totals.log, 2);
    EXPECT_EQ(totals.tasks, 1);
}

// The backup before a merge writes one creation per item the log does not know yet,
// so a second backup, or one after changes were logged, adds nothing twice.
TEST_F(SyncingTest, BackupCreatesEveryUnloggedItemOnce)
{
    // given local data of every kind, one project already created in the log
    exec("INSERT INTO task (id, createdOn, version, userId, isShared) VALUES ('t1', 100, 'tv1', 'u', 1), "
         "('t2', 200, 'tv2', 'u', 0);"
         "INSERT INTO project (id, createdOn, version, userId) VALUES ('p1', 300, 'pv1', 'u'), "
         "('p2', 400, 'pv2', 'u');"
         "INSERT INTO contact (id, createdOn, version, userId) VALUES ('k1', 500, 'kv1', 'u');"
         "INSERT INTO context (id, createdOn, version, userId) VALUES ('c1', 600, 'cv1', 'u');"
         "INSERT INTO tag (id, createdOn, version, userId) VALUES ('g1', 700, 'gv1', 'u');"
         "INSERT INTO recurrence (taskId, lastModifiedOn, version, userId) VALUES ('t1', 800, 'rv1', 'u');"
         "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d1', 't1', 0, 'u');");
    log(record("CREATE", "PROJECT", "p1", 50));
    // when the backup runs twice
    for (int run = 0; run < 2; ++run) {
        data::KeyedResult done = await(store.makeBackup());
        EXPECT_EQ(done.entries.size(), 8u);
        EXPECT_TRUE(done.has("sharedTasks") && !done.entries.at("sharedTasks"));
    }
    // then every other item has one creation, with its own stamps
    auto backups = query("SELECT * FROM sync_log WHERE isBackup = 1 ORDER BY modifiedOn, rowid");
    std::vector<std::string> described;
    for (const auto& row : backups)
        described.push_back(textOf(row, "id") + " " + textOf(row, "entityType") + " " + textOf(row, "entityId") + " " +
                            textOf(row, "field") + " " + textOf(row, "value") + " " + textOf(row, "modifiedOn") + " " +
                            textOf(row, "action") + " " + textOf(row, "userId") + " " + textOf(row, "version"));
    const std::string y2000 = std::to_string(ms(2000, 1, 1));
    EXPECT_EQ(described, (std::vector<std::string>{
                             "t1 TASK t1 id t1 100 CREATE u tv1",
                             "t2 TASK t2 id t2 200 CREATE u tv2",
                             "p2 PROJECT p2 id p2 400 CREATE u pv2",
                             "k1 CONTACT k1 id k1 500 CREATE u kv1",
                             "c1 CONTEXT c1 id c1 600 CREATE u cv1",
                             "g1 TAG g1 id g1 700 CREATE u gv1",
                             "t1 RECURRENCE t1 id t1 800 CREATE u rv1",
                             "d1 RECURRENCE_DATE d1 id d1 " + y2000 + " CREATE u NULL",
                         }));
    EXPECT_EQ(rows("sync_log_share"), (std::vector<std::string>{"TASK/t1/id/CREATE"}));
}

// A rule's backup row carries its master task's id as its row id; deleting the pushed
// task row must not take the rule's row with it.
TEST_F(SyncingTest, PushedRowsAreDeletedByTheirWholeIdentity)
{
    // given the backup rows of a master task and its rule, which share one row id
    exec("INSERT INTO task (id, createdOn, userId) VALUES ('t1', 100, 'u');"
         "INSERT INTO recurrence (taskId, lastModifiedOn, userId) VALUES ('t1', 200, 'u');");
    await(store.makeBackup());
    LogRecords read = await(store.retrieveLog());
    ASSERT_EQ(read.log.size(), 2u);
    ASSERT_EQ(read.log[0]->id, read.log[1]->id);
    // when only the task's row was pushed
    await(store.deleteRows({read.log[0]}));
    // then the rule's row waits for the next push
    EXPECT_EQ(rows(), (std::vector<std::string>{"RECURRENCE/t1/id/CREATE"}));
}

// A push reads only the chunk it sends, yet takes exactly what a chunk of the whole
// log takes: a change whose rows run on past the first rows read stays whole, a run
// of its version broken by another change does not join it, and an item travels
// with any row of the chunk that names it while its creation row waits, wherever
// that row lies.
TEST_F(SyncingTest, ChunkReadTakesWhatAChunkOfTheWholeLogTakes)
{
    struct Case
    {
        const char* name;
        int records;
        int runFrom; // records runFrom..runTo share one version (0: none)
        int runTo;
        int breakAt; // this record of the run carries a version of its own (0: none)
    };
    const Case cases[] = {
        {"25 changes of their own", 25, 0, 0, 0},
        {"a change running past twice the chunk", 50, 8, 45, 0},
        {"a change ending at the chunk's edge", 25, 5, 10, 0},
        {"a change broken by another", 30, 9, 30, 12},
        {"fewer records than a chunk", 4, 0, 0, 0},
        {"an empty log", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM sync_log; DELETE FROM task;");
        // given tasks created in order, and an update of the last task early in the log
        // while its creation comes last
        for (int i = 1; i <= c.records; ++i) {
            const std::string id = "t" + std::to_string(i);
            exec("INSERT INTO task (id, title) VALUES ('" + id + "', 'task " + id + "')");
            auto change = record("CREATE", "TASK", id.c_str(), 1000 + i);
            if (i >= c.runFrom && i <= c.runTo && i != c.breakAt)
                change.version = "shared-version";
            log(change);
        }
        if (c.records > 10)
            log(record("UPDATE", "TASK", ("t" + std::to_string(c.records)).c_str(), 1005, "title"));
        // when the push reads its chunk
        LogRecords whole = pushChunk(await(store.retrieveLog()), 10);
        LogRecords chunk = await(store.retrieveLogChunk(10));
        // then it is what a chunk of the whole log is
        EXPECT_EQ(entityIds(chunk.log), entityIds(whole.log));
        std::vector<std::string> wholeTasks, chunkTasks;
        for (const auto& task : whole.tasks)
            wholeTasks.push_back(task->id().value_or(""));
        for (const auto& task : chunk.tasks)
            chunkTasks.push_back(task->id().value_or(""));
        EXPECT_EQ(chunkTasks, wholeTasks);
    }
}

// A chunk's rows are deleted together: when one cannot be, none is, and the answer
// is the fault.
TEST_F(SyncingTest, FailedDeleteOfAChunkKeepsAllItsRows)
{
    for (const char* id : {"t1", "t2", "t3"})
        log(record("CREATE", "TASK", id));
    LogRecords read = await(store.retrieveLogChunk(10));
    ASSERT_EQ(read.log.size(), 3u);
    exec("CREATE TRIGGER refuse BEFORE DELETE ON sync_log WHEN OLD.entityId = 't3' BEGIN SELECT RAISE(ABORT, "
         "'disk full'); END;");
    auto deleted = test::listen(store.deleteRows(read.log));
    settle();
    EXPECT_EQ(deleted->count, 1);
    ASSERT_TRUE(deleted->fault);
    EXPECT_EQ(rows().size(), 3u);
    // the rows still count as on their way, so a deletion of one is stored
    EXPECT_TRUE(log(record("DELETE", "TASK", "t1", 2000)).stored);
}

// A pushed chunk deleted together with the read of the next gives what the two steps
// apart give; when the deletion fails, nothing is deleted, the answer is the fault, and
// only the rows read before still count as on their way.
TEST_F(SyncingTest, DeletingAChunkWithTheNextReadTakesWhatTheTwoStepsTake)
{
    for (int i = 1; i <= 25; ++i) {
        const std::string id = "t" + std::to_string(i);
        exec("INSERT INTO task (id, title) VALUES ('" + id + "', 'task " + id + "')");
        log(record("CREATE", "TASK", id.c_str(), 1000 + i));
    }
    LogRecords first = await(store.retrieveLogChunk(10));
    // when the first chunk was pushed
    LogRecords next = await(store.deleteRowsAndReadChunk(first.log, 10));
    // then its rows are gone and the next chunk is what a read on its own takes
    EXPECT_EQ(rows().size(), 15u);
    LogRecords apart = await(store.retrieveLogChunk(10));
    EXPECT_EQ(entityIds(next.log), entityIds(apart.log));
    EXPECT_EQ(entityIds(next.log).front(), "t11/CREATE");
    ASSERT_EQ(next.tasks.size(), 10u);
    EXPECT_EQ(next.tasks.front()->id(), "t11");
    // when the deletion of the next one fails
    exec("CREATE TRIGGER refuse BEFORE DELETE ON sync_log WHEN OLD.entityId = 't12' BEGIN SELECT RAISE(ABORT, "
         "'disk full'); END;");
    auto both = test::listen(store.deleteRowsAndReadChunk(next.log, 10));
    settle();
    EXPECT_EQ(both->count, 1);
    ASSERT_TRUE(both->fault);
    EXPECT_EQ(rows().size(), 15u);
    EXPECT_TRUE(log(record("DELETE", "TASK", "t11", 2000)).stored);
    // and a creation no read has taken is still dropped with its deletion
    log(record("CREATE", "TASK", "t99", 3000));
    EXPECT_FALSE(log(record("DELETE", "TASK", "t99", 3001)).stored);
}

TEST_F(SyncingTest, DeletingNoRowsStillAnswersOnce)
{
    log(record("UPDATE", "TASK", "t1", 1000, "title"));
    data::KeyedResult done = await(store.deleteRows({}));
    EXPECT_TRUE(done.has("result"));
    EXPECT_EQ(rows().size(), 1u);
}

class SyncingDeleteAllTest : public SyncingTest
{
protected:
    void fill()
    {
        exec("INSERT INTO task (id) VALUES ('t1'); INSERT INTO task_tag (taskId, tagId) VALUES ('t1', 'g1');"
             "INSERT INTO project (id) VALUES ('p1'); INSERT INTO contact (id) VALUES ('k1');"
             "INSERT INTO context (id) VALUES ('c1'); INSERT INTO tag (id) VALUES ('g1');"
             "INSERT INTO source (id) VALUES ('s1'); INSERT INTO notification (id) VALUES ('n1');"
             "INSERT INTO recurrence (taskId, userId) VALUES ('t1', 'u');"
             "INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES ('d1', 't1', 0, 'u');"
             "INSERT INTO preference (id, value, userId) VALUES ('syncEnabled', 1, '1');");
        log(record("CREATE", "TASK", "t1"));
        log(record("CREATE", "TASK", "t1"), true);
    }
    std::int64_t count(const char* table)
    {
        return platform::fields::toInteger(query(std::string("SELECT COUNT(*) AS n FROM ") + table)[0].at("n"));
    }

    const std::vector<const char*> dataTables = {"sync_log", "sync_log_share", "notification", "task",
                                                 "project",  "contact",        "context",      "task_tag",
                                                 "tag",      "source",         "recurrence",   "recurrence_date"};
};

// Starting fresh empties every table of task data and both logs, and keeps the
// account and the settings.
TEST_F(SyncingDeleteAllTest, EmptiesTaskDataAndKeepsUserAndPreferences)
{
    // given data in every table
    fill();
    // when everything is deleted
    data::KeyedResult done = await(store.deleteAll());
    // then every data table is empty, the user and the preferences remain
    EXPECT_EQ(done.entries.size(), 12u);
    EXPECT_TRUE(done.has("projects") && done.has("recurrence_date"));
    for (const char* table : dataTables)
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(count("user"), 1);
    EXPECT_EQ(count("preference"), 2);
}

// A wipe that fails part-way leaves everything as it was and says so.
TEST_F(SyncingDeleteAllTest, FailureLeavesAllDataAndFaults)
{
    // given data, and a table the wipe cannot empty
    fill();
    exec("DROP TABLE source;");
    // when everything is to be deleted
    auto answer = test::listen(store.deleteAll());
    settle();
    // then the answer is the fault and nothing was deleted
    EXPECT_EQ(answer->count, 1);
    ASSERT_TRUE(answer->fault);
    for (const char* table : {"sync_log", "sync_log_share", "notification", "task", "project"})
        EXPECT_EQ(count(table), 1) << table;
}

// A read that fails answers with the fault, and deletions are judged as before.
TEST_F(SyncingTest, FailedReadFaultsAndLeavesTheGuardsAsTheyWere)
{
    log(record("CREATE", "TASK", "t1", 1000));
    exec("DROP TABLE recurrence_date;");
    auto read = test::listen(store.retrieveLog());
    settle();
    ASSERT_TRUE(read->fault);
    exec("CREATE TABLE recurrence_date (id TEXT, taskId TEXT, occurrenceDate DATETIME, userId TEXT);");
    // the failed read handed no row to a push, so the item still leaves no trace
    EXPECT_TRUE(log(record("DELETE", "TASK", "t1", 2000)).purged);
}

} // namespace
} // namespace tivora::sync
