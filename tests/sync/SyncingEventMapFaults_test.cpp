#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants/Synchronization.h"
#include "platform/date/DateText.h"
#include "platform/remote/FaultCodes.h"
#include "sync/SyncScenario.h"

namespace tivora::sync {
namespace {

using model::Synchronization;
using nlohmann::json;
using test::ScriptedFault;
using Strings = std::vector<std::string>;

class SyncFaultScenario : public testing::SyncScenario
{
protected:
    std::string syncedOn(testing::SyncDevice& device)
    {
        auto values = device.column("SELECT value AS v FROM preference WHERE id = 'syncedOn'");
        return values.empty() ? "none" : values.front();
    }
    // Syncs until the pull no longer lists what the device pushed, so the next pull
    // names only what changes from now on.
    void settledSync(testing::SyncDevice& device)
    {
        device.syncNow();
        service.advanceClock(std::chrono::minutes(1));
        device.syncNow();
        service.advanceClock(std::chrono::minutes(1));
    }
    static json envelope(json members)
    {
        json answer{{"status", "1"}, {"code", ""}, {"text", ""}};
        answer.update(members);
        return answer;
    }
};

// Whatever goes wrong with a call of the sync, the sync ends with the status reset,
// nothing pushed is lost, the pull time moves only when a pull completed, and only a
// refusal is reported to the user. The next sync delivers what was left.
TEST_F(SyncFaultScenario, EveryScriptedFaultEndsTheSyncAndTheNextOneDelivers)
{
    struct Case
    {
        const char* name;
        ScriptedFault fault;
        bool delivered; // the new task reached the service in the sync that met the fault
        bool pullDone;  // that sync completed its pull
        std::size_t reports;
    };
    const auto refusalBody =
        json{{"status", "0"}, {"code", "ERROR_UNKNOWN_OPERATION"}, {"text", "No such operation."}}.dump();
    const Case cases[] = {
        {"push refused", ScriptedFault::statusZero("ERROR_QUOTA", "Too much.").on("push"), false, false, 1},
        {"push meets a refused session", ScriptedFault::duplicateSession().on("push"), true, true, 0},
        {"push meets a server error", ScriptedFault::serverError().on("push"), false, false, 0},
        {"push answer without status", ScriptedFault::noStatus().on("push"), false, false, 0},
        {"push to an unknown operation", ScriptedFault::raw(404, refusalBody).on("push"), false, false, 0},
        {"push answer too late", ScriptedFault::delayed(std::chrono::milliseconds(2500)).on("push"), false, false, 0},
        {"pull refused", ScriptedFault::statusZero("ERROR_BUSY", "Later.").on("pull"), true, false, 1},
        {"pull meets a server error", ScriptedFault::serverError().on("pull"), true, false, 0},
        {"fetch refused", ScriptedFault::statusZero("ERROR_BUSY", "Later.").on("fetch"), true, false, 1},
        {"fetch answer without status", ScriptedFault::noStatus().on("fetch"), true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // given a linked device with a new task, and a service whose clock has moved on
        auto device = linkedDevice();
        const std::string before = syncedOn(*device);
        service.advanceClock(std::chrono::minutes(1));
        auto task = device->addTask("Buy milk");
        service.script(c.fault);
        // when the sync after the change meets the fault
        afterDebounce();
        // then
        EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
        EXPECT_EQ(service.record(account, "TASK", *task->id()).has_value(), c.delivered);
        EXPECT_EQ(device->count("sync_log"), c.delivered ? 0u : 1u);
        EXPECT_EQ(syncedOn(*device), c.pullDone ? platform::date::toUtcText(service.clock()) : before);
        EXPECT_EQ(device->activity.size(), c.reports);
        EXPECT_EQ(device->popups.size(), c.reports);
        // when the user syncs again
        service.advanceClock(std::chrono::minutes(1));
        device->syncNow();
        // then everything is delivered and the pull completes
        EXPECT_TRUE(service.record(account, "TASK", *task->id()).has_value());
        EXPECT_EQ(device->count("sync_log"), 0u);
        EXPECT_EQ(syncedOn(*device), platform::date::toUtcText(service.clock()));
        EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
        device.reset();
        service.clearRequests();
    }
}

// A service that stops answering: the sync fails without a report, the next check of
// the service shows it offline, and once it is back the next sync delivers.
TEST_F(SyncFaultScenario, StoppedServiceKeepsTheLogUntilItIsBack)
{
    // given a linked device with a new task, and a service that has stopped
    auto device = linkedDevice();
    auto task = device->addTask("Buy milk");
    service.stop();
    // when the sync after the change runs
    afterDebounce();
    // then nothing is lost or reported
    EXPECT_EQ(device->count("sync_log"), 1u);
    EXPECT_TRUE(device->activity.empty());
    EXPECT_NE(device->engine().syncStatus(), Synchronization::SYNCING);
    // when the half-hourly check finds the service gone
    loop.advance(SyncManager::POLL_MS);
    device->settle();
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::OFFLINE);
    // when the service is back and the next check finds it
    ASSERT_TRUE(service.start());
    loop.advance(SyncManager::POLL_MS);
    device->settle();
    // then the sync that follows delivers the task
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
    EXPECT_TRUE(service.record(account, "TASK", *task->id()).has_value());
    EXPECT_EQ(device->count("sync_log"), 0u);
}

// A store call that fails inside the pull walk ends the sync like a remote fault: the
// status is reset and the pull does not count as completed.
TEST_F(SyncFaultScenario, StoreFaultInTheWalkEndsTheSyncUncompleted)
{
    // given a linked device that can no longer write projects, and a project on the
    // service
    auto device = linkedDevice();
    const std::string before = syncedOn(*device);
    service.advanceClock(std::chrono::minutes(1));
    service.putRecord(account, "PROJECT", json{{"id", "p1"}, {"name", "Garden"}});
    device->query("CREATE TRIGGER full BEFORE INSERT ON project BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // when the device syncs
    device->syncNow();
    // then
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
    EXPECT_EQ(syncedOn(*device), before);
    EXPECT_EQ(fetches(), (Strings{"PROJECT:1"}));
    // when the store works again and the device syncs
    device->query("DROP TRIGGER full");
    device->syncNow();
    // then the project is stored and the pull completes
    EXPECT_EQ(device->column("SELECT name AS v FROM project"), (Strings{"Garden"}));
    EXPECT_EQ(syncedOn(*device), platform::date::toUtcText(service.clock()));
}

// A fetch's tasks are written as one: when the store refuses one of them, none of
// the fetch is kept and the sync ends uncompleted; the next sync stores them all.
TEST_F(SyncFaultScenario, StoreFaultInAFetchOfTasksKeepsNoneOfIt)
{
    // given a linked device that cannot store one task, and three tasks on the service
    auto device = linkedDevice();
    const std::string before = syncedOn(*device);
    service.advanceClock(std::chrono::minutes(1));
    for (const char* id : {"t1", "t2", "t3"})
        service.putRecord(account, "TASK", json{{"id", id}, {"title", std::string("Task ") + id}});
    device->query("CREATE TRIGGER full BEFORE INSERT ON task WHEN NEW.id = 't3' BEGIN SELECT RAISE(ABORT, 'disk "
                  "full'); END");
    // when the device syncs
    device->syncNow();
    // then nothing of the fetch was stored and the pull did not complete
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
    EXPECT_EQ(device->column("SELECT id AS v FROM task WHERE id IN ('t1', 't2', 't3')"), Strings{});
    EXPECT_EQ(syncedOn(*device), before);
    // when the store works again and the device syncs
    device->query("DROP TRIGGER full");
    device->syncNow();
    // then every task is stored and the pull completes
    EXPECT_EQ(device->column("SELECT id AS v FROM task WHERE id IN ('t1', 't2', 't3') ORDER BY id"),
              (Strings{"t1", "t2", "t3"}));
    EXPECT_EQ(syncedOn(*device), platform::date::toUtcText(service.clock()));
}

// Answers of the service that break the protocol: whatever they carry, the device
// stores only what it asked for, and never counts as fetched what it did not store.
// A fetch answer that carries a record and a deletion the fetch did not ask for: the
// asked ones are applied, the others dropped and counted, and the pull completes.
TEST_F(SyncFaultScenario, FetchAnswerIsTakenOnlyForTheIdsItAskedFor)
{
    // given a device with two synced tasks, one of them since deleted on the service,
    // and a new task on the service
    auto device = linkedDevice();
    const std::string kept = *device->addTask("Keep")->id();
    const std::string gone = *device->addTask("Gone")->id();
    settledSync(*device);
    service.putRecord(account, "TASK", json{{"id", "t-asked"}, {"title", "Asked"}});
    service.deleteRecord(account, "TASK", gone);
    // and a service whose fetch answer also carries a task and a deletion nobody asked for
    service.script(
        ScriptedFault::raw(200, envelope({{"records", json::array({json{{"id", "t-asked"}, {"title", "Asked"}},
                                                                   json{{"id", "t-unasked"}, {"title", "Unasked"}}})},
                                          {"deleted", json::array({gone, kept})}})
                                    .dump())
            .on("fetch"));
    service.clearRequests();
    // when the device syncs
    device->syncNow();
    // then the fetch asked for the two changed tasks, and only they changed
    EXPECT_EQ(fetches(), (Strings{"TASK:2"}));
    EXPECT_EQ(device->taskRows(), (Strings{kept + " Keep", "t-asked Asked"}));
    EXPECT_EQ(device->get<business::TasksManager>().heldTask("t-unasked"), nullptr);
    EXPECT_EQ(device->count("sync_log"), 0u);
    // and the pull completed, with what was dropped told
    EXPECT_EQ(syncedOn(*device), platform::date::toUtcText(service.clock()));
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
    ASSERT_TRUE(device->engine().lastFault());
    EXPECT_EQ(device->engine().lastFault()->message,
              "Left out of the fetch answer what the request did not ask for: 1 record and 1 deletion");
}

// A pull or fetch answer whose lists are not lists of identifiers ends the sync as a
// fault: nothing is stored, "syncedOn" stays, and the next sync fetches the changes.
TEST_F(SyncFaultScenario, AnswerWhoseListsHaveTheWrongShapeEndsTheSyncAndKeepsThePullTime)
{
    struct Case
    {
        const char* name;
        const char* operation;
        json members;
        const char* message;
    };
    const json noIds = json::array();
    const json pullLists{{"projects", noIds}, {"contexts", noIds},    {"tags", noIds},           {"contacts", noIds},
                         {"tasks", noIds},    {"recurrences", noIds}, {"recurrenceDates", noIds}};
    auto pullWith = [&](const char* key, json list) {
        json members = pullLists;
        members[key] = std::move(list);
        return members;
    };
    const Case cases[] = {
        {"a pull list that is a text", "pull", pullWith("tasks", "t-new-1"),
         "The pull answer's \"tasks\" is not a list of identifiers"},
        {"a pull list holding a number", "pull", pullWith("projects", json::array({"p1", 5})),
         "The pull answer's \"projects\" is not a list of identifiers"},
        {"fetched records that are no list", "fetch", json{{"records", json{{"title", "New"}}}, {"deleted", noIds}},
         "The fetch answer's \"records\" is not a list"},
        {"a deletion that is no identifier", "fetch",
         json{{"records", json::array()}, {"deleted", json::array({std::string(65, 'x')})}},
         "The fetch answer's \"deleted\" is not a list of identifiers"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // given a linked device, a new task on the service, and an answer of the wrong shape
        auto device = linkedDevice();
        const std::string before = syncedOn(*device);
        const std::string id = "t-new-" + std::to_string(++round);
        const std::string titleOfNew = "SELECT title AS v FROM task WHERE id = '" + id + "'";
        service.advanceClock(std::chrono::minutes(1));
        service.putRecord(account, "TASK", json{{"id", id}, {"title", "New"}});
        json members = c.members;
        if (std::string(c.operation) == "pull")
            members["serverTime"] = platform::date::toIsoUtc(service.clock());
        service.script(ScriptedFault::raw(200, envelope(members).dump()).on(c.operation));
        // when the device syncs
        device->syncNow();
        // then the sync ended as a fault, with nothing stored and the pull time kept
        EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
        EXPECT_EQ(device->column(titleOfNew), Strings{});
        EXPECT_EQ(syncedOn(*device), before);
        ASSERT_TRUE(device->engine().lastFault());
        EXPECT_EQ(device->engine().lastFault()->code, platform::remote::faultCodes::invalidAnswer);
        EXPECT_EQ(device->engine().lastFault()->message, c.message);
        EXPECT_TRUE(device->activity.empty());
        // when the device syncs again
        service.advanceClock(std::chrono::minutes(1));
        device->syncNow();
        // then the change is fetched and the pull completes
        EXPECT_EQ(device->column(titleOfNew), Strings{"New"});
        EXPECT_EQ(syncedOn(*device), platform::date::toUtcText(service.clock()));
        device.reset();
        service.clearRequests();
    }
}

} // namespace
} // namespace tivora::sync
