#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants/Synchronization.h"
#include "model/vos/Project.h"
#include "model/vos/Task.h"
#include "platform/date/DateText.h"
#include "sync/SyncHarness.h"

namespace tivora::sync {
namespace {

using events::SyncingEvent;
using model::ChangeResult;
using model::Synchronization;
using nlohmann::json;
using Strings = std::vector<std::string>;

constexpr std::int64_t minute = 60000;

class SyncManagerTest : public testing::SyncHarness
{
protected:
    // A project stored and its creation captured, as the projects map does it.
    void createProject(int n)
    {
        std::string id = "p" + std::to_string(100 + n);
        insertProject(id, "Project " + std::to_string(n), platform::date::toMs(loop.now()));
        auto project = std::make_shared<model::Project>();
        project->setId(id);
        project->setVersion("v-" + id);
        ChangeResult created(ChangeResult::CREATE);
        created.newItem = project;
        engine->itemChanged(created);
    }
    // A fresh start of the record of what was sent and received.
    void forget()
    {
        sent.clear();
        statuses.clear();
        remote.clearRequests();
    }
    std::string syncedOnText() { return storedPreference(data::Preferences::SYNCED_ON).value_or("none"); }
};

// A first sync with an empty log: the engine waits for the service to answer its
// reachability check, pulls, and keeps the service's time of the pull.
TEST_F(SyncManagerTest, FirstSyncWaitsForTheServiceAndPulls)
{
    // given a signed-in user whose preferences have loaded
    signIn();
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->started);
    EXPECT_EQ(monitor->pollInterval, SyncManager::FIRST_POLL_MS);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(engine->syncStatus(), Synchronization::OFFLINE);
    // when the service answers its first check
    connect();
    // then one sync ran: read the log, pull, and nothing to fetch
    EXPECT_EQ(sent, (Strings{SyncingEvent::START, SyncingEvent::PULL}));
    EXPECT_EQ(operations(), (Strings{"pull"}));
    EXPECT_EQ(monitor->pollInterval, SyncManager::POLL_MS);
    EXPECT_EQ(statuses, (Strings{Synchronization::SLEEPING, Synchronization::SYNCING, Synchronization::SLEEPING}));
    EXPECT_EQ(syncedOnText(), platform::date::toUtcText(remote.clock()));
    EXPECT_EQ(engine->syncedOn(), remote.clock());
    EXPECT_EQ(monitorsMade, 1);
}

// Changes close together make one sync, five seconds after the last of them; and a
// change pushes the half-hourly sync back to thirty minutes after it.
TEST_F(SyncManagerTest, ChangesAreCoalescedAndThePeriodicSyncFollowsTheLastChange)
{
    // given a connected user after its first sync
    signIn();
    connect();
    forget();
    // when two projects are created three seconds apart
    createProject(1);
    settle();
    loop.advance(3000);
    createProject(2);
    settle();
    loop.advance(SyncManager::DEBOUNCE_MS - 1);
    settle();
    // then nothing has gone out until five seconds after the second
    EXPECT_TRUE(sent.empty());
    loop.advance(1);
    settle();
    // (the pull lists this device's own changes too, so they are fetched back)
    EXPECT_EQ(sent,
              (Strings{SyncingEvent::START, SyncingEvent::PUSH, SyncingEvent::PULL, SyncingEvent::RETRIEVE_PROJECTS}));
    EXPECT_EQ(pushedRows().size(), 1u);
    EXPECT_EQ(pushedRows()[0].size(), 2u);
    // and the periodic sync comes thirty minutes after that change, not after the first sync
    forget();
    loop.advance(SyncManager::PERIOD_MS - SyncManager::DEBOUNCE_MS - 1);
    settle();
    EXPECT_TRUE(sent.empty());
    loop.advance(1);
    settle();
    EXPECT_EQ(count(SyncingEvent::START), 1u);
    EXPECT_EQ(count(SyncingEvent::PUSH), 0u);
    // and again thirty minutes later
    loop.advance(SyncManager::PERIOD_MS);
    settle();
    EXPECT_EQ(count(SyncingEvent::START), 2u);
}

// With sync and sharing off, changes are still logged and the timer still runs, but
// nothing goes out, and the service is never checked.
TEST_F(SyncManagerTest, WithoutSyncChangesAreOnlyLogged)
{
    // given a user without an account who shares nothing
    keepLocal();
    // when a project is created and the debounce and the period pass
    createProject(1);
    settle();
    loop.advance(SyncManager::PERIOD_MS);
    settle();
    // then its record waits in the log, and no sync started
    EXPECT_EQ(logRows(), (Strings{"PROJECT/p101/id/CREATE/NULL"}));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(monitorsMade, 0);
}

// A registered user with sync switched off gets no sharing sync either: the sharing
// channel serves only users without an account.
TEST_F(SyncManagerTest, SharingChannelIsNotForAnAccount)
{
    // given a registered user with sync off and sharing on
    storePreference(data::Preferences::SYNC_SHARE_ENABLED, "1");
    signIn(false);
    ASSERT_EQ(monitorsMade, 1);
    // when the service answers and a manual sync is asked for
    connect();
    engine->manualSync();
    settle();
    // then nothing went out
    EXPECT_FALSE(engine->syncEnabled());
    EXPECT_TRUE(sent.empty());
}

// The status follows the service's reachability and the sync in progress; it is
// announced only when it changes.
TEST_F(SyncManagerTest, StatusFollowsReachabilityAndTheSync)
{
    // given a connected user after its first sync
    signIn();
    connect();
    statuses.clear();
    // when the service stops answering, comes back, and answers the same again
    monitor->report(false);
    settle();
    EXPECT_EQ(engine->syncStatus(), Synchronization::OFFLINE);
    monitor->report(true);
    settle();
    // then offline, then sleeping and a sync at once
    EXPECT_EQ(statuses, (Strings{Synchronization::OFFLINE, Synchronization::SLEEPING, Synchronization::SYNCING,
                                 Synchronization::SLEEPING}));
    // and while offline a manual sync does nothing
    monitor->report(false);
    forget();
    engine->manualSync();
    settle();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(statuses, Strings{});
}

// Suspending only silences the start-up check: the triggers still sync.
TEST_F(SyncManagerTest, SuspendedEngineStillSyncsOnItsTriggers)
{
    // given an engine suspended before the preferences arrive
    engine->suspendSync(true);
    signIn();
    // then the start-up check made no monitor
    EXPECT_EQ(monitorsMade, 0);
    // when it is resumed, the check passes; suspended again, a manual sync still runs
    engine->suspendSync(false);
    connect();
    engine->suspendSync(true);
    forget();
    engine->manualSync();
    settle();
    EXPECT_EQ(monitorsMade, 1);
    EXPECT_EQ(sent, (Strings{SyncingEvent::START, SyncingEvent::PULL}));
}

// A log of 25 changes of different versions goes out as pushes of 10, 10 and 5
// records, after which the pull follows; the service then holds all 25 items.
TEST_F(SyncManagerTest, LogIsPushedInChunksThenPulled)
{
    // given a connected user who created 25 projects
    signIn();
    connect();
    forget();
    for (int n = 1; n <= 25; ++n)
        createProject(n);
    settle();
    // when the debounce fires
    loop.advance(SyncManager::DEBOUNCE_MS);
    settle();
    // then
    auto pushes = pushedRows();
    ASSERT_EQ(pushes.size(), 3u);
    EXPECT_EQ(pushes[0].size(), 10u);
    EXPECT_EQ(pushes[1].size(), 10u);
    EXPECT_EQ(pushes[2].size(), 5u);
    EXPECT_EQ(operations(), (Strings{"push", "push", "push", "pull", "fetch", "fetch", "fetch"}));
    EXPECT_EQ(remote.recordIds(account, "PROJECT").size(), 25u);
    EXPECT_TRUE(logRows().empty());
    EXPECT_EQ(engine->syncStatus(), Synchronization::SLEEPING);
}

// The records of one change travel together: with records 10 to 12 from one task
// update, the first push carries 12.
TEST_F(SyncManagerTest, ChangeAtTheChunkEdgeTravelsWhole)
{
    // given nine project creations, then an update of three fields of one task
    signIn();
    connect();
    forget();
    for (int n = 1; n <= 9; ++n)
        createProject(n);
    auto before = std::make_shared<model::Task>();
    before->setId(std::string("t1"));
    before->setVersion(std::string("v1"));
    auto after = std::make_shared<model::Task>(*before);
    after->setVersion(std::string("v2"));
    after->setTitle(std::string("Buy oat milk"));
    after->setIsDone(true);
    after->setFlag(1);
    ChangeResult updated(ChangeResult::UPDATE);
    updated.oldItem = before;
    updated.newItem = after;
    engine->itemChanged(updated);
    settle();
    // when the sync runs
    loop.advance(SyncManager::DEBOUNCE_MS);
    settle();
    // then one push of 12, and the pull
    auto pushes = pushedRows();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0].size(), 12u);
    EXPECT_EQ(operations(), (Strings{"push", "pull", "fetch"}));
}

// The pull walk fetches type by type, ten ids at a time: 23 changed projects and 4
// changed tasks come as fetches of 10, 10 and 3 projects and then 4 tasks.
TEST_F(SyncManagerTest, PullWalksTypeByTypeTenAtATime)
{
    // given an account whose service holds 23 projects and 4 tasks
    signIn();
    for (int n = 0; n < 23; ++n)
        remote.putRecord(account, "PROJECT", json{{"id", "p" + std::to_string(10 + n)}, {"name", "Project"}});
    for (int n = 0; n < 4; ++n)
        remote.putRecord(account, "TASK", json{{"id", "t" + std::to_string(n)}, {"title", "Task"}});
    // when the first sync runs
    connect();
    // then
    EXPECT_EQ(fetches(), (Strings{"PROJECT:10", "PROJECT:10", "PROJECT:3", "TASK:4"}));
    EXPECT_EQ(sent, (Strings{SyncingEvent::START, SyncingEvent::PULL, SyncingEvent::RETRIEVE_PROJECTS,
                             SyncingEvent::RETRIEVE_PROJECTS, SyncingEvent::RETRIEVE_PROJECTS,
                             SyncingEvent::RETRIEVE_TASKS}));
    EXPECT_EQ(syncedOnText(), platform::date::toUtcText(remote.clock()));
    EXPECT_EQ(engine->syncStatus(), Synchronization::SLEEPING);
}

// The walk takes each list down as its fetches are stored; an id it does not hold, or
// a type it does not know, takes nothing away.
TEST_F(SyncManagerTest, WalkRemovesOnlyWhatWasStored)
{
    // given a user in the middle of a sync
    signIn();
    connect();
    hold(SyncingEvent::RETRIEVE_TAGS);
    hold(SyncingEvent::RETRIEVE_CONTEXTS);
    forget();
    PullLists lists = PullLists::fromAnswer(json{{"tags", {"g1", "g2"}}, {"contexts", {"c1"}}}).value();
    // when ids that are not in the lists are reported stored
    engine->pullEntitiesFinished(lists, {"g9", "c1"}, "TAG", remote.clock());
    engine->pullEntitiesFinished(lists, {"c1"}, "SOURCE", remote.clock());
    // then the next fetch is still the contexts', and then, with c1 stored, the tags'
    engine->pullEntitiesFinished(lists, {"c1"}, "CONTEXT", remote.clock());
    EXPECT_EQ(sent,
              (Strings{SyncingEvent::RETRIEVE_CONTEXTS, SyncingEvent::RETRIEVE_CONTEXTS, SyncingEvent::RETRIEVE_TAGS}));
}

// The task-only walk fetches ten task ids at a time and ends the pull when none is left.
TEST_F(SyncManagerTest, TaskWalkFetchesTenAtATime)
{
    // given a service that holds 12 tasks and a sync that runs
    signIn();
    connect();
    std::vector<std::string> ids;
    for (int n = 0; n < 12; ++n) {
        ids.push_back("t" + std::to_string(n));
        remote.putRecord(account, "TASK", json{{"id", ids.back()}, {"title", "Task"}});
    }
    remote.advanceClock(std::chrono::minutes(5));
    forget();
    // when the walk starts from the list of all of them
    engine->pullTasksFinished(ids, {}, remote.clock());
    settle();
    // then fetches of 10 and 2, and the pull's time is kept
    EXPECT_EQ(fetches(), (Strings{"TASK:10", "TASK:2"}));
    EXPECT_EQ(syncedOnText(), platform::date::toUtcText(remote.clock()));
}

// After the pull time is reset, "syncedOn" reads as the epoch and the next pull asks
// for everything.
TEST_F(SyncManagerTest, ResetPullTimeAsksForEverything)
{
    // given a user after a sync
    signIn();
    connect();
    ASSERT_NE(engine->syncedOn(), platform::date::fromMs(0));
    // when the pull time is reset and a sync runs
    engine->resetSyncedOn();
    settle();
    EXPECT_EQ(engine->syncedOn(), platform::date::fromMs(0));
    remote.clearRequests();
    engine->manualSync();
    settle();
    // then the pull asked from the epoch
    auto requests = remote.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().operation, "pull");
    EXPECT_EQ(requests.front().body.value("since", ""), "1970-01-01T00:00:00.000Z");
}

// A refused sync is reported: the slide-down message the first time in a run, an
// activity entry every time. An invalid login gets its own entry.
TEST_F(SyncManagerTest, RefusedPushIsReported)
{
    struct Case
    {
        const char* code;
        const char* text;
        const char* type;
        const char* description;
    };
    const Case cases[] = {
        {"ERROR_QUOTA", "Your account is full.", "ERROR_QUOTA", "Your account is full."},
        {"INVALID_LOGIN", "The e-mail address or the password is not right.", "ERROR_LOGIN",
         SyncManager::INVALID_LOGIN_DESCRIPTION},
    };
    signIn();
    connect();
    createProject(1);
    settle();
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // given a service that refuses the next push
        remote.script(test::ScriptedFault::statusZero(c.code, c.text).on("push"));
        forget();
        // when the sync runs
        engine->manualSync();
        settle();
        ++round;
        // then the log is kept, no pull followed, and the refusal is reported
        EXPECT_EQ(operations(), (Strings{"push"}));
        EXPECT_EQ(logRows(), (Strings{"PROJECT/p101/id/CREATE/NULL"}));
        EXPECT_EQ(engine->syncStatus(), Synchronization::SLEEPING);
        ASSERT_EQ(notices.size(), static_cast<std::size_t>(round));
        const auto& entry = *notices.back();
        EXPECT_EQ(entry.title(), SyncManager::ERROR_TITLE);
        EXPECT_EQ(entry.type(), c.type);
        EXPECT_EQ(entry.description(), c.description);
        EXPECT_EQ(entry.relatedObjectId(), USER_ID);
        EXPECT_EQ(entry.relatedObjectType(), "USER");
        // and only the first refusal of the run slides the message down
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->title, SyncManager::ERROR_TITLE);
        EXPECT_EQ(popups[0]->text, cases[0].text);
    }
    // and once the service takes the push, the log goes out
    engine->manualSync();
    settle();
    EXPECT_TRUE(logRows().empty());
}

// The first use date is read from the preferences; without one it is now.
TEST_F(SyncManagerTest, FirstUseDateComesFromThePreferences)
{
    // given no preferences yet
    EXPECT_EQ(engine->getFirstUsedOn(), loop.now());
    // when the user's preferences hold a first use
    storePreference("firstUsedOn", "Fri Mar 7 14:05:09 2025 UTC");
    keepLocal();
    // then it is that date
    EXPECT_EQ(engine->getFirstUsedOn(), platform::date::parseUtcText("Fri Mar 7 14:05:09 2025 UTC"));
}

} // namespace
} // namespace tivora::sync
