#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/PreferenceEvent.h"
#include "model/constants/Synchronization.h"
#include "model/vos/Project.h"
#include "model/vos/Task.h"
#include "platform/date/DateText.h"
#include "platform/remote/FaultCodes.h"
#include "sync/SyncHarness.h"

namespace tivora::sync {
namespace {

using events::SyncingEvent;
using model::ChangeResult;
using model::Synchronization;
using nlohmann::json;
using test::ScriptedFault;
using Strings = std::vector<std::string>;

class SyncFaultTest : public testing::SyncHarness
{
protected:
    void createProject(const std::string& id)
    {
        insertProject(id, "Garden", platform::date::toMs(loop.now()));
        auto project = std::make_shared<model::Project>();
        project->setId(id);
        project->setVersion("v-" + id);
        ChangeResult created(ChangeResult::CREATE);
        created.newItem = project;
        engine->itemChanged(created);
        settle();
    }
    // A task row marked shared, assigned to nobody, in project `projectId`.
    void insertSharedTask(const std::string& id, const std::string& projectId = "")
    {
        query("INSERT INTO task (id, title, isShared, projectId, userId, version, lastModifiedOn, createdOn) "
              "VALUES (:id, 'Call the plumber', 1, :project, :user, :version, 0, 0)",
              {{"id", id},
               {"project", projectId.empty() ? platform::fields::Value{} : platform::fields::Value{projectId}},
               {"user", std::string(USER_ID)},
               {"version", "v-" + id}});
    }
    void forget()
    {
        sent.clear();
        statuses.clear();
        remote.clearRequests();
    }
    std::optional<std::string> syncedOnText() { return storedPreference(data::Preferences::SYNCED_ON); }
    std::vector<std::string> pullSinces()
    {
        std::vector<std::string> out;
        for (const auto& request : remote.requests())
            if (request.operation == "pull")
                out.push_back(request.body.value("since", ""));
        return out;
    }
};

// A store call inside a sync that fails ends the sync like a remote fault: the status
// is reset and the next attempt starts afresh.
TEST_F(SyncFaultTest, StoreFaultEndsTheSync)
{
    // given a connected user whose change log cannot be read
    signIn();
    connect();
    query("ALTER TABLE sync_log RENAME TO sync_log_away");
    forget();
    // when a sync is asked for
    engine->manualSync();
    settle();
    // then it ends at once with the status reset, and nothing reached the service
    EXPECT_EQ(sent, (Strings{SyncingEvent::START}));
    EXPECT_EQ(statuses, (Strings{Synchronization::SYNCING, Synchronization::SLEEPING}));
    EXPECT_FALSE(faults.empty());
    EXPECT_TRUE(operations().empty());
    // and once the log is back, the next attempt runs to its end
    query("ALTER TABLE sync_log_away RENAME TO sync_log");
    engine->manualSync();
    settle();
    EXPECT_EQ(sent, (Strings{SyncingEvent::START, SyncingEvent::START, SyncingEvent::PULL}));
    EXPECT_EQ(engine->syncStatus(), Synchronization::SLEEPING);
}

// Every remote fault ends the sync with the status reset and the log kept, reports
// nothing, and the next attempt pushes the same records again. A call that gets no
// answer ends too: the client gives up after its time limit.
struct RemoteFaultCase
{
    const char* name;
    std::optional<ScriptedFault> fault; // none: the service is stopped
    const char* code;
};

void PrintTo(const RemoteFaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class RemoteFaultTest : public SyncFaultTest, public ::testing::WithParamInterface<RemoteFaultCase>
{};

TEST_P(RemoteFaultTest, EndsTheSyncAndKeepsTheLog)
{
    // given a connected user with one change waiting, and a push that will fail
    signIn();
    connect();
    createProject("p1");
    forget();
    if (GetParam().fault)
        remote.script(GetParam().fault->on("push"));
    else
        remote.stop();
    // when a sync is asked for
    engine->manualSync();
    settle();
    // then the sync ended at the push, and the log is as it was
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.back().code, GetParam().code);
    EXPECT_EQ(sent, (Strings{SyncingEvent::START, SyncingEvent::PUSH}));
    EXPECT_EQ(engine->syncStatus(), Synchronization::SLEEPING);
    EXPECT_EQ(logRows(), (Strings{"PROJECT/p1/id/CREATE/NULL"}));
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(popups.empty());
    // and the next attempt pushes the change and pulls
    if (!GetParam().fault) {
        ASSERT_TRUE(remote.start());
    }
    engine->manualSync();
    settle();
    EXPECT_TRUE(logRows().empty());
    EXPECT_EQ(remote.recordIds(account, "PROJECT"), (Strings{"p1"}));
    EXPECT_EQ(count(SyncingEvent::PULL), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RemoteFaultTest,
    ::testing::Values(
        RemoteFaultCase{"ServerError", ScriptedFault::serverError(), platform::remote::faultCodes::serverProcessing},
        RemoteFaultCase{"NoStatus", ScriptedFault::noStatus(), platform::remote::faultCodes::invalidAnswer},
        RemoteFaultCase{"UnknownOperation", ScriptedFault::raw(404, "{}"),
                        platform::remote::faultCodes::serverProcessing},
        RemoteFaultCase{"NoAnswerInTime", ScriptedFault::delayed(std::chrono::milliseconds(4000)),
                        platform::remote::faultCodes::messageSend},
        RemoteFaultCase{"ServiceStopped", std::nullopt, platform::remote::faultCodes::messageSend}),
    [](const auto& info) { return std::string(info.param.name); });

// While a sync runs, no other sync of its channel starts, whatever asks for one: a
// chunk on its way is never pushed twice. A reachability announcement still resets
// the status shown.
TEST_F(SyncFaultTest, AccountSyncInFlightBlocksEveryOtherAttempt)
{
    // given a connected user whose push of a change is on its way
    signIn();
    connect();
    createProject("p1");
    hold(SyncingEvent::PUSH);
    forget();
    loop.advance(SyncManager::DEBOUNCE_MS);
    settle();
    ASSERT_EQ(sent, (Strings{SyncingEvent::START, SyncingEvent::PUSH}));
    // when the service is announced again, a sync is asked for, and the period passes
    monitor->report(true);
    EXPECT_EQ(engine->syncStatus(), Synchronization::SLEEPING);
    engine->manualSync();
    loop.advance(SyncManager::PERIOD_MS);
    settle();
    // then no second sync started
    EXPECT_EQ(count(SyncingEvent::START), 1u);
    // and when the push answers, the chunk was sent once and the sync ends
    release();
    settle();
    EXPECT_EQ(pushedRows().size(), 1u);
    EXPECT_EQ(count(SyncingEvent::PULL), 1u);
    EXPECT_TRUE(logRows().empty());
    // and the next attempt starts again
    engine->manualSync();
    settle();
    EXPECT_EQ(count(SyncingEvent::START), 2u);
}

TEST_F(SyncFaultTest, SharingSyncInFlightBlocksEveryOtherAttempt)
{
    // given a user without an account who shares a task, after a first sharing sync
    insertSharedTask("t7");
    shareWithoutAccount();
    connect();
    ASSERT_EQ(count(SyncingEvent::START_SHARE), 1u);
    // and a change of that task whose share push is on its way
    auto before = std::make_shared<model::Task>();
    before->setId(std::string("t7"));
    before->setIsShared(true);
    auto after = std::make_shared<model::Task>(*before);
    after->setIsDone(true);
    after->setVersion(std::string("v8"));
    ChangeResult updated(ChangeResult::UPDATE);
    updated.oldItem = before;
    updated.newItem = after;
    engine->itemChanged(updated);
    settle();
    hold(SyncingEvent::PUSH_SHARE);
    forget();
    loop.advance(SyncManager::DEBOUNCE_MS);
    settle();
    ASSERT_EQ(sent, (Strings{SyncingEvent::START_SHARE, SyncingEvent::PUSH_SHARE}));
    // when the service is announced again and a sync is asked for
    monitor->report(true);
    engine->manualSync();
    settle();
    // then no second sharing sync started, and the share data went out once
    EXPECT_EQ(count(SyncingEvent::START_SHARE), 1u);
    release();
    settle();
    EXPECT_EQ(pushedRows("sharePush").size(), 1u);
    EXPECT_EQ(operations(), (Strings{"sharePush", "sharePull"}));
    EXPECT_TRUE(logRows("sync_log_share").empty());
}

// A pull or fetch that fails never counts as a completed pull: "syncedOn" keeps the
// time of the last one that did, and the next pull asks again from there.
TEST_F(SyncFaultTest, FailedPullKeepsTheLastPullTime)
{
    struct Case
    {
        const char* name;
        ScriptedFault fault;
        bool reported;
    };
    const Case cases[] = {
        {"pull refused", ScriptedFault::statusZero("ERROR_BUSY").on("pull"), true},
        {"fetch refused", ScriptedFault::statusZero("ERROR_BUSY").on("fetch"), true},
        {"pull without the service's time",
         ScriptedFault::raw(200, json{{"status", "1"}, {"code", ""}, {"text", ""}, {"projects", {"p1"}}}.dump())
             .on("pull"),
         false},
        {"fetch answered with a fault", ScriptedFault::serverError().on("fetch"), false},
    };
    // given a user after a completed pull, and three projects changed elsewhere since
    signIn();
    connect();
    const auto lastPull = remote.clock();
    remote.advanceClock(std::chrono::minutes(1));
    for (const char* id : {"p1", "p2", "p3"})
        remote.putRecord(account, "PROJECT", json{{"id", id}, {"name", "Garden"}});
    remote.advanceClock(std::chrono::minutes(1));
    remote.clearRequests();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto noticesBefore = notices.size();
        // when a sync meets the failure
        remote.script(c.fault);
        engine->manualSync();
        settle();
        // then the pull time stays, the status is reset, and a refusal is reported
        EXPECT_EQ(syncedOnText(), platform::date::toUtcText(lastPull));
        EXPECT_EQ(engine->syncedOn(), lastPull);
        EXPECT_EQ(engine->syncStatus(), Synchronization::SLEEPING);
        EXPECT_EQ(notices.size(), noticesBefore + (c.reported ? 1 : 0));
    }
    // and the sync after them asks from the last completed pull and completes
    engine->manualSync();
    settle();
    EXPECT_EQ(pullSinces(), Strings(5, platform::date::toIsoUtc(lastPull)));
    EXPECT_EQ(engine->syncedOn(), remote.clock());
}

// A duplicate-session fault drops the session and tries again at once, once; if the
// service refuses that too, the next attempt waits for the timers.
TEST_F(SyncFaultTest, DuplicateSessionRetriesOnceAtOnce)
{
    // given a connected user whose session the service has forgotten
    signIn();
    connect();
    remote.forgetSessions();
    forget();
    // when a sync is asked for
    engine->manualSync();
    settle();
    // then the first call met the fault, and the sync ran again at once without the old session
    auto requests = remote.requests();
    ASSERT_EQ(operations(), (Strings{"pull", "pull"}));
    EXPECT_EQ(sent, (Strings{SyncingEvent::START, SyncingEvent::PULL, SyncingEvent::START, SyncingEvent::PULL}));
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults.back().code, platform::remote::faultCodes::duplicateSession);
    EXPECT_NE(requests.back().session, requests.front().session);
    EXPECT_EQ(engine->syncedOn(), remote.clock());
}

TEST_F(SyncFaultTest, DuplicateSessionAgainWaitsForTheTimers)
{
    // given a service that answers the next two pulls with a duplicate session
    signIn();
    remote.script(ScriptedFault::duplicateSession().on("pull"));
    remote.script(ScriptedFault::duplicateSession().on("pull"));
    // when the service answers its first check
    connect();
    // then the sync ran twice and stopped, with the status reset and no pull time
    EXPECT_EQ(sent, (Strings{SyncingEvent::START, SyncingEvent::PULL, SyncingEvent::START, SyncingEvent::PULL}));
    EXPECT_EQ(engine->syncStatus(), Synchronization::SLEEPING);
    EXPECT_EQ(syncedOnText(), std::nullopt);
    // and the periodic attempt completes it
    loop.advance(SyncManager::PERIOD_MS);
    settle();
    EXPECT_EQ(count(SyncingEvent::START), 3u);
    EXPECT_EQ(engine->syncedOn(), remote.clock());
}

// The sharing switch follows what is still shared: on while the share log or any task
// holds something shared, off when nothing is.
struct SwitchCase
{
    const char* name;
    std::optional<std::string> stored;
    std::int64_t log;
    std::int64_t tasks;
    std::optional<std::string> after;
    int writes;
};

void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharingSwitchTest : public SyncFaultTest, public ::testing::WithParamInterface<SwitchCase>
{};

TEST_P(SharingSwitchTest, FollowsWhatIsShared)
{
    // given a user whose switch holds the case's value
    const auto& c = GetParam();
    if (c.stored)
        storePreference(data::Preferences::SYNC_SHARE_ENABLED, *c.stored);
    int writes = 0;
    auto counting = app.listen(events::PreferenceEvent::SAVE, [&](platform::events::Event& event) {
        if (platform::events::as<events::PreferenceEvent>(event).preference->id == "syncShareEnabled")
            ++writes;
    });
    keepLocal();
    // when the totals of what is shared come in
    engine->resetSharing(SharedTotals{c.log, c.tasks});
    settle();
    // then
    EXPECT_EQ(storedPreference(data::Preferences::SYNC_SHARE_ENABLED), c.after);
    EXPECT_EQ(writes, c.writes);
}

INSTANTIATE_TEST_SUITE_P(Totals, SharingSwitchTest,
                         ::testing::Values(SwitchCase{"OnNothingShared", "1", 0, 0, "0", 1},
                                           SwitchCase{"OnOneSharedTask", "1", 0, 1, "1", 0},
                                           SwitchCase{"OnShareLogWaiting", "1", 3, 0, "1", 0},
                                           SwitchCase{"OffNothingShared", "0", 0, 0, "0", 0},
                                           SwitchCase{"OffSharedTasks", "0", 0, 2, "1", 1},
                                           SwitchCase{"OffShareLogWaiting", "0", 1, 0, "1", 1},
                                           SwitchCase{"NeverSetNothingShared", std::nullopt, 0, 0, std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A sharing sync ends by counting what is shared: with nothing left, the channel
// switches itself off and later attempts leave the service alone.
TEST_F(SyncFaultTest, SharingSyncWithNothingSharedSwitchesItselfOff)
{
    // given a user without an account whose sharing is on but who shares nothing
    shareWithoutAccount();
    // when the first sharing sync runs
    connect();
    // then it pulled, counted, and switched sharing off
    EXPECT_EQ(sent, (Strings{SyncingEvent::START_SHARE, SyncingEvent::PULL_SHARE, SyncingEvent::CHECK_SHARING}));
    EXPECT_EQ(storedPreference(data::Preferences::SYNC_SHARE_ENABLED), "0");
    // and a later attempt does nothing
    forget();
    engine->manualSync();
    settle();
    EXPECT_TRUE(sent.empty());
}

// The share log picks the projects of shared tasks changed since the last pull by
// this device's clock, while the pull time is the service's: a device clock a few
// minutes behind must not hide a rename made after the pull.
TEST_F(SyncFaultTest, ShareLogToleratesADeviceClockBehindTheService)
{
    // given a shared task in project p1, and a service clock ten minutes ahead
    insertProject("p1", "Garden", platform::date::toMs(loop.now()) - 3600000 * 2);
    insertSharedTask("t7", "p1");
    remote.setClock(loop.now() + std::chrono::minutes(10));
    shareWithoutAccount();
    connect();
    ASSERT_EQ(engine->syncedOn(), loop.now() + std::chrono::minutes(10));
    forget();
    // when the project is renamed a minute after the pull, by the device's clock
    loop.advance(60000);
    query("UPDATE project SET name = 'Back garden', lastModifiedOn = :now WHERE id = 'p1'",
          {{"now", platform::date::toMs(loop.now())}});
    engine->manualSync();
    settle();
    // then the sharing sync pushes the renamed project
    ASSERT_EQ(operations(), (Strings{"sharePush", "sharePull"}));
    auto project = remote.sharedRecord("PROJECT", "p1");
    ASSERT_TRUE(project.has_value());
    EXPECT_EQ(project->value("name", ""), "Back garden");
}

} // namespace
} // namespace tivora::sync
