#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/Preferences.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "events/ChangeLogEvent.h"
#include "events/NavigationEvent.h"
#include "events/SyncingEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/NavigationSection.h"
#include "model/constants/Synchronization.h"
#include "model/vos/ChangeLog.h"
#include "platform/date/DateText.h"
#include "shell/NavigationManager.h"
#include "support/Answer.h"
#include "sync/SyncScenario.h"

namespace tivora::sync {
namespace {

using model::Synchronization;
using nlohmann::json;
using Strings = std::vector<std::string>;
using Sizes = std::vector<std::size_t>;

class SyncScenarioTest : public testing::SyncScenario
{
protected:
    // A change made one millisecond after the one before, so the log keeps their order.
    std::shared_ptr<model::Task> addTaskLater(testing::SyncDevice& device, const std::string& title)
    {
        loop.advance(1);
        return device.addTask(title);
    }
    std::string syncedOn(testing::SyncDevice& device)
    {
        auto values = device.column("SELECT value AS v FROM preference WHERE id = 'syncedOn'");
        return values.empty() ? "none" : values.front();
    }
};

// A log of 25 creations goes out as pushes of 10, 10 and 5 records; the pull that
// follows fetches the 25 tasks back ten at a time.
TEST_F(SyncScenarioTest, LogIsPushedInChunksOfTen)
{
    // given a linked device that made 25 tasks since its last sync
    auto device = linkedDevice();
    service.clearRequests();
    for (int n = 0; n < 25; ++n)
        addTaskLater(*device, "Task " + std::to_string(n));
    // when the debounce runs out
    afterDebounce();
    // then
    EXPECT_EQ(pushSizes(), (Sizes{10, 10, 5}));
    EXPECT_EQ(fetches(), (Strings{"TASK:10", "TASK:10", "TASK:5"}));
    EXPECT_EQ(service.recordIds(account, "TASK").size(), 25u);
    EXPECT_EQ(device->count("sync_log"), 0u);
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
}

// The records of one change travel in one push: an update of three fields whose
// records come tenth to twelfth makes the first push twelve records long.
TEST_F(SyncScenarioTest, ChangeAtTheChunkEdgeStaysInItsChunk)
{
    // given nine creations, then one task saved with three fields changed, then one
    // more creation
    auto device = linkedDevice();
    auto first = addTaskLater(*device, "Task 0");
    for (int n = 1; n < 9; ++n)
        addTaskLater(*device, "Task " + std::to_string(n));
    auto changed = std::make_shared<model::Task>(*device->get<business::TasksManager>().heldTask(*first->id()));
    changed->setTitle(std::string("Task zero"));
    changed->setFlag(2);
    changed->setIsToday(true);
    loop.advance(1);
    device->saveTask(changed);
    addTaskLater(*device, "Task 9");
    service.clearRequests();
    // when the debounce runs out
    afterDebounce();
    // then the update is not cut
    EXPECT_EQ(pushSizes(), (Sizes{12, 1}));
    auto pushed = service.record(account, "TASK", *first->id());
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->value("title", ""), "Task zero");
}

// The pull walk fetches type by type, ten ids at a time; what it fetches is stored
// and reaches the managers.
TEST_F(SyncScenarioTest, PullWalksTypeByTypeAndStoresWhatItFetches)
{
    // given an account that holds 23 projects and 4 tasks the device has never seen
    auto device = linkedDevice();
    for (int n = 0; n < 23; ++n)
        service.putRecord(account, "PROJECT",
                          json{{"id", "p" + std::to_string(10 + n)}, {"name", "Project " + std::to_string(n)}});
    for (int n = 0; n < 4; ++n)
        service.putRecord(account, "TASK",
                          json{{"id", "t" + std::to_string(n)}, {"title", "Task " + std::to_string(n)}});
    service.clearRequests();
    // when the user syncs
    device->syncNow();
    // then
    EXPECT_EQ(operations(), (Strings{"pull", "fetch", "fetch", "fetch", "fetch"}));
    EXPECT_EQ(fetches(), (Strings{"PROJECT:10", "PROJECT:10", "PROJECT:3", "TASK:4"}));
    EXPECT_EQ(device->count("project"), 23u);
    EXPECT_EQ(device->taskRows(), (Strings{"t0 Task 0", "t1 Task 1", "t2 Task 2", "t3 Task 3"}));
    EXPECT_EQ(syncedOn(*device), platform::date::toUtcText(service.clock()));
    // and the managers hold what was stored, without logging any of it
    auto projects = device->get<business::ProjectsManager>().projectsProperty().get();
    ASSERT_NE(projects, nullptr);
    EXPECT_EQ(projects->length(), 23u);
    auto held = device->get<business::TasksManager>().heldTask("t2");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->title(), "Task 2");
    EXPECT_EQ(device->count("sync_log"), 0u);
}

// Every counted row of the main menu, as "id count alert".
std::vector<std::string> menuCounters(testing::SyncDevice& device)
{
    std::vector<std::string> out;
    for (const auto& [id, row] : device.get<shell::NavigationManager>().menuItemsDictionary())
        out.push_back(id + " " + std::to_string(row->count()) + " " + std::to_string(row->countAlert()));
    return out;
}

// Every list of the tasks manager and every held task, as text, for comparing two
// devices: the lists' ids in order, and each held task's fields.
std::vector<std::string> heldState(testing::SyncDevice& device, const std::vector<std::string>& ids)
{
    auto& manager = device.get<business::TasksManager>();
    std::vector<std::string> out;
    auto list = [&](const char* name, const auto& tasks) {
        std::string line = name;
        for (const auto& task : tasks->items())
            line += " " + task->id().value_or("?");
        out.push_back(line);
    };
    list("inbox", manager.inboxTasks());
    list("today", manager.todayTasks());
    list("next", manager.nextTasks());
    for (const auto& id : ids) {
        auto held = manager.heldTask(id);
        std::string line = id + (held ? ":" : " not held");
        if (held)
            for (const auto& field : model::Task::fields().fields())
                line += " " + field.name + "=" + platform::fields::toText(field.get(*held));
        out.push_back(line);
    }
    return out;
}

// A pull of several hundred tasks reads them back a fetch at a time: it ends with the
// same rows, the same held tasks and lists, and the same menu counters as when every
// pulled task is read back on its own.
TEST_F(SyncScenarioTest, APulledBatchEndsAsIfEachTaskWereReadBackAlone)
{
    // given an account with 300 tasks the devices have never seen, in the Inbox, in
    // Today and in Next, and two linked devices with those lists loaded
    auto batched = linkedDevice();
    auto alone = linkedDevice();
    std::vector<std::string> ids;
    for (int n = 0; n < 300; ++n) {
        ids.push_back("t" + std::to_string(1000 + n));
        service.putRecord(account, "TASK",
                          json{{"id", ids.back()},
                               {"title", "Task " + std::to_string(n)},
                               {"priority", n % 17},
                               {"isProcessed", n % 3 != 0},
                               {"isToday", n % 5 == 0},
                               {"userId", batched->user()->id().value_or("")}});
    }
    for (auto* device : {batched.get(), alone.get()}) {
        auto& manager = device->get<business::TasksManager>();
        manager.inboxTasks();
        manager.todayTasks();
        manager.nextTasks();
        device->settle();
    }
    // when one device pulls them
    batched->syncNow();
    ASSERT_EQ(batched->count("task"), 300u);
    // and the other stores the same rows and reads each task back on its own
    auto stored = test::listen(batched->get<data::TasksGateway>().getByIds(ids));
    batched->settle();
    ASSERT_TRUE(stored->result && *stored->result);
    const auto& rows = **stored->result;
    ASSERT_EQ(rows.size(), 300u);
    auto written = test::listen(alone->get<data::TaskDAO>().syncInsertAll(rows, false));
    alone->settle();
    ASSERT_TRUE(written->result);
    for (const auto& id : ids)
        alone->get<data::TasksGateway>().getById(id).addResponder([&alone](const business::TasksManager::Rows& read) {
            alone->get<business::TasksManager>().tasksReloaded(read.value_or(business::TasksManager::Tasks{}));
        });
    alone->settle();
    // then both hold the same
    EXPECT_EQ(batched->taskRows(), alone->taskRows());
    EXPECT_EQ(heldState(*batched, ids), heldState(*alone, ids));
    EXPECT_EQ(menuCounters(*batched), menuCounters(*alone));
    EXPECT_EQ(batched->get<shell::NavigationManager>().menuItemsDictionary().at("inbox")->count(), 100u);
}

// A pull asks for the counters its tasks change once, when the sync ends, however many
// fetches it takes; a pull that fails on its way ends that hold too, so the lists
// rebuild their filter options after the next change again.
TEST_F(SyncScenarioTest, APullCountsItsTasksOnceWhenTheSyncEnds)
{
    // given an account with 25 new tasks and a device with its Inbox loaded
    auto device = linkedDevice();
    for (int n = 0; n < 25; ++n)
        service.putRecord(account, "TASK",
                          json{{"id", "p" + std::to_string(n)},
                               {"title", "Pulled " + std::to_string(n)},
                               {"userId", device->user()->id().value_or("")}});
    auto& manager = device->get<business::TasksManager>();
    auto inbox = manager.inboxTasks();
    device->settle();
    Strings seen;
    auto fetches = device->app().listen(events::SyncingEvent::RETRIEVE_TASKS,
                                        [&](platform::events::Event&) { seen.push_back("fetch"); });
    auto counts = device->app().listen(events::NavigationEvent::GET_STATS, [&](platform::events::Event& event) {
        const auto& request = platform::events::as<events::NavigationEvent>(event);
        if (!seen.empty() && request.section && request.section->id() == model::NavigationSection::INBOX)
            seen.push_back("inbox");
    });
    // when it pulls them
    device->syncNow();
    // then the Inbox is counted only after the last fetch (the last fetch's tasks may be
    // read back after the sync ended and count on their own), and counts them all
    const auto lastFetch = std::find(seen.rbegin(), seen.rend(), "fetch").base();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "fetch"), 3);
    EXPECT_EQ(std::count(seen.begin(), lastFetch, "inbox"), 0);
    EXPECT_GE(std::count(lastFetch, seen.end(), "inbox"), 1);
    EXPECT_EQ(device->get<shell::NavigationManager>().menuItemsDictionary().at("inbox")->count(), 25u);
    // when the next pull fails at its first fetch
    service.advanceClock(std::chrono::minutes(1));
    service.putRecord(account, "TASK", json{{"id", "p-late"}, {"title", "Late"}});
    service.script(test::ScriptedFault::serverError().on("fetch"));
    device->syncNow();
    ASSERT_EQ(device->get<sync::SyncManager>().syncStatus(), Synchronization::SLEEPING);
    // then the Inbox list offers a new task's flag at once again
    inbox = manager.inboxTasks();
    auto flagged = inbox->createTask();
    flagged->setId(std::string("local"));
    flagged->setFlag(2);
    inbox->addTask(flagged);
    EXPECT_EQ(inbox->flags().items(), (std::vector<std::uint32_t>{2}));
}

// A pulled record never overwrites a local change that still waits to be pushed, and
// the next sync brings both sides to the local change; a record that fails the checks
// is skipped and the rest is stored.
TEST_F(SyncScenarioTest, PulledRecordsYieldToWaitingLocalChanges)
{
    // given a synced task, renamed on the service, and renamed on the device while
    // the pull is under way
    auto device = linkedDevice();
    auto task = device->addTask("Buy milk");
    afterDebounce();
    const std::string id = *task->id();
    auto remote = *service.record(account, "TASK", id);
    remote["title"] = "Buy soy milk";
    service.putRecord(account, "TASK", remote);
    auto renameOnPull = device->app().listen(events::SyncingEvent::PULL, [&](platform::events::Event&) {
        device->query("UPDATE task SET title = 'Buy oat milk' WHERE id = :id", {{"id", id}});
        device->query("INSERT INTO sync_log (id, entityType, entityId, field, value, modifiedOn, action, version) "
                      "VALUES ('r-local', 'TASK', :id, 'title', 'Buy oat milk', 0, 'UPDATE', 'v-local')",
                      {{"id", id}});
    });
    // when the device syncs
    device->syncNow();
    renameOnPull.reset();
    // then the local name stays
    EXPECT_EQ(device->taskRows(), (Strings{id + " Buy oat milk"}));
    EXPECT_EQ(service.record(account, "TASK", id)->value("title", ""), "Buy soy milk");
    // when it syncs again
    service.advanceClock(std::chrono::minutes(1));
    device->syncNow();
    // then both hold the local change
    EXPECT_EQ(service.record(account, "TASK", id)->value("title", ""), "Buy oat milk");
    EXPECT_EQ(device->taskRows(), (Strings{id + " Buy oat milk"}));
    EXPECT_EQ(device->count("sync_log"), 0u);
}

TEST_F(SyncScenarioTest, RecordsThatFailTheChecksAreSkipped)
{
    // given a pull that names two tasks, one of whose records has a title that is no text
    auto device = linkedDevice();
    service.putRecord(account, "TASK", json{{"id", "t-good"}, {"title", "Good"}});
    service.putRecord(account, "TASK", json{{"id", "t-bad"}, {"title", "Bad"}});
    service.script(
        test::ScriptedFault::raw(200, json{{"status", "1"},
                                           {"code", ""},
                                           {"text", ""},
                                           {"records", json::array({json{{"id", "t-good"}, {"title", "Good"}},
                                                                    json{{"id", "t-bad"}, {"title", 5}}})},
                                           {"deleted", json::array()}}
                                          .dump())
            .on("fetch"));
    // when the device syncs
    device->syncNow();
    // then the good one is stored and the pull completes
    EXPECT_EQ(device->taskRows(), (Strings{"t-good Good"}));
    EXPECT_EQ(syncedOn(*device), platform::date::toUtcText(service.clock()));
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
}

// An item deleted on the service leaves the device too, and its deletion does not
// travel back.
TEST_F(SyncScenarioTest, RemoteDeletionsAreAppliedAndNotLoggedBack)
{
    // given a synced task and project, deleted on the service by another device
    auto device = linkedDevice();
    auto task = device->addTask("Buy milk");
    auto project = device->addProject("Garden");
    afterDebounce();
    device->get<business::ProjectsManager>().projects();
    device->get<business::TasksManager>().inboxTasks();
    device->settle();
    ASSERT_EQ(device->get<business::TasksManager>().inboxTasks()->length(), 1u);
    service.advanceClock(std::chrono::minutes(1));
    service.deleteRecord(account, "TASK", *task->id());
    service.deleteRecord(account, "PROJECT", *project->id());
    // when the device syncs
    device->syncNow();
    // then both are gone from the file and the managers, and nothing waits to be pushed
    EXPECT_EQ(device->count("task"), 0u);
    EXPECT_EQ(device->count("project"), 0u);
    EXPECT_EQ(device->get<business::TasksManager>().inboxTasks()->length(), 0u);
    EXPECT_EQ(device->get<business::ProjectsManager>().projectsProperty().get()->length(), 0u);
    EXPECT_EQ(device->count("sync_log"), 0u);
}

// A task deleted while the push of its creation is on its way: the deletion is kept
// and pushed after it, so the service does not keep the task.
TEST_F(SyncScenarioTest, ItemDeletedWhileItsPushIsDelayedIsDeletedOnTheService)
{
    // given a new task whose push the service answers slowly
    auto device = linkedDevice();
    auto task = device->addTask("Buy milk");
    const std::string id = *task->id();
    service.clearRequests();
    service.script(test::ScriptedFault::delayed(std::chrono::milliseconds(500)).on("push"));
    bool deleted = false;
    auto deleteOnPush = device->app().listen(events::SyncingEvent::PUSH, [&](platform::events::Event&) {
        if (deleted)
            return;
        deleted = true;
        events::TaskEvent remove(events::TaskEvent::DELETE, device->get<business::TasksManager>().heldTask(id));
        device->app().dispatchEvent(remove);
    });
    std::size_t creationsWhenDeleted = 0;
    auto watchLog = device->app().listen(events::ChangeLogEvent::ADD, [&](platform::events::Event& event) {
        if (platform::events::as<events::ChangeLogEvent>(event).changeLog->action == model::ChangeLog::DELETE)
            creationsWhenDeleted = device->column("SELECT id AS v FROM sync_log WHERE action = 'CREATE'").size();
    });
    // when the push goes out and the user deletes the task meanwhile
    afterDebounce();
    deleteOnPush.reset();
    watchLog.reset();
    ASSERT_EQ(creationsWhenDeleted, 1u) << "the deletion came after the push was answered";
    // then the creation and then the deletion were pushed, and the service holds a
    // tombstone
    EXPECT_EQ(pushSizes(), (Sizes{1, 1}));
    EXPECT_TRUE(service.isDeleted(account, "TASK", id));
    EXPECT_EQ(device->count("task"), 0u);
    EXPECT_EQ(device->count("sync_log"), 0u);
}

// The form factor is announced only when it changes.
TEST_F(SyncScenarioTest, FormFactorIsAnnouncedWhenItChanges)
{
    auto device = newDevice();
    int announced = 0;
    auto listening =
        device->syncMap().listen(SyncingEventMap::FORM_FACTOR_CHANGE, [&](platform::events::Event&) { ++announced; });
    device->syncMap().setFormFactor("phone");
    device->syncMap().setFormFactor("phone");
    EXPECT_EQ(device->syncMap().formFactor(), "phone");
    EXPECT_EQ(announced, 1);
}

} // namespace
} // namespace tivora::sync
