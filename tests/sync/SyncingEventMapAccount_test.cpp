#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/Preferences.h"
#include "events/RegisteredUserEvent.h"
#include "events/SyncingEvent.h"
#include "model/constants/Synchronization.h"
#include "platform/date/DateText.h"
#include "platform/remote/FaultCodes.h"
#include "sync/SyncScenario.h"

namespace tivora::sync {
namespace {

using model::Synchronization;
using nlohmann::json;
using Strings = std::vector<std::string>;

class AccountScenario : public testing::SyncScenario
{};

Strings sorted(Strings ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Joining a new account: every local item is pushed, the ones that were never
// logged included, and the first pull reads the whole account back.
TEST_F(AccountScenario, SignInToANewAccountPushesEveryLocalItem)
{
    // given a device with two tasks and a project made through the screens, and one
    // task row from before anything was logged
    auto device = newDevice();
    device->switchSync(true);
    auto first = device->addTask("Buy milk");
    auto second = device->addTask("Call mum");
    auto project = device->addProject("Garden");
    device->query("INSERT INTO task (id, title, userId, version, createdOn, lastModifiedOn) "
                  "VALUES ('old-1', 'Old task', :user, 'v-old', 0, 0)",
                  {{"user", *device->user()->id()}});
    // when the user signs in to the account
    device->signIn(EMAIL, PASSWORD);
    // then one push carried the four creations, and the pull fetched them back
    EXPECT_EQ(operations(), (Strings{"signIn", "push", "pull", "fetch", "fetch"}));
    EXPECT_EQ(pushSizes(), (std::vector<std::size_t>{4}));
    EXPECT_EQ(fetches(), (Strings{"PROJECT:1", "TASK:3"}));
    // and the account holds every item, the log is empty and the pull time is the
    // service's
    EXPECT_EQ(service.recordIds(account, "TASK"), sorted({*first->id(), *second->id(), "old-1"}));
    EXPECT_EQ(service.recordIds(account, "PROJECT"), (Strings{*project->id()}));
    EXPECT_EQ(device->count("sync_log"), 0u);
    EXPECT_EQ(device->column("SELECT value AS v FROM preference WHERE id = 'syncedOn'"),
              (Strings{platform::date::toUtcText(service.clock())}));
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
    // and the device is linked, its password stored enciphered
    EXPECT_EQ(device->userSaves, 1);
    EXPECT_TRUE(device->user()->isRegistered());
    EXPECT_EQ(device->user()->registeredUserId(), account);
    EXPECT_EQ(device->column("SELECT isRegistered || ' ' || registeredUserId AS v FROM user"),
              (Strings{"1 " + account}));
    auto stored = device->column("SELECT password AS v FROM user");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_NE(stored.front(), PASSWORD);
    EXPECT_EQ(device->user()->password(), PASSWORD);
}

// Signing in to another account while linked asks first; choosing to start fresh
// replaces every local item by the other account's, and nothing local reaches it.
TEST_F(AccountScenario, StartingFreshInAnotherAccountReplacesTheLocalData)
{
    // given a linked device with a task of its own, and a second account with a task
    // and a project
    auto device = linkedDevice();
    auto mine = device->addTask("Mine");
    afterDebounce();
    const auto other = service.addAccount("grace@example.com", "other horse", "Grace");
    service.putRecord(other, "TASK", json{{"id", "t-grace"}, {"title", "From Grace"}});
    service.putRecord(other, "PROJECT", json{{"id", "p-grace"}, {"name", "Kitchen"}});
    // when the user signs in to it
    device->signIn("grace@example.com", "other horse");
    // then the account screen is asked to warn, and nothing changed yet
    ASSERT_EQ(device->accountWarnings.size(), 1u);
    EXPECT_EQ(device->accountWarnings.front().code, UserManager::SWITCH_ACCOUNT_CODE);
    EXPECT_EQ(device->user()->registeredUserId(), account);
    EXPECT_EQ(device->taskRows(), (Strings{*mine->id() + " Mine"}));
    // when the user chooses to start fresh
    device->signInWithInstructions("grace@example.com", "other horse", false);
    // then the device holds the other account's data only, and is linked to it
    EXPECT_EQ(device->taskRows(), (Strings{"t-grace From Grace"}));
    EXPECT_EQ(device->column("SELECT name AS v FROM project"), (Strings{"Kitchen"}));
    EXPECT_EQ(device->get<business::TasksManager>().heldTask(*mine->id()), nullptr);
    EXPECT_EQ(device->count("sync_log"), 0u);
    EXPECT_EQ(device->user()->registeredUserId(), other);
    EXPECT_EQ(service.recordIds(other, "TASK"), (Strings{"t-grace"}));
    EXPECT_EQ(service.recordIds(account, "TASK"), (Strings{*mine->id()}));
}

// Choosing to merge instead takes the local items into the other account.
TEST_F(AccountScenario, MergingIntoAnotherAccountKeepsBoth)
{
    // given a linked device with a task, and a second account with a task
    auto device = linkedDevice();
    auto mine = device->addTask("Mine");
    afterDebounce();
    const auto other = service.addAccount("grace@example.com", "other horse", "Grace");
    service.putRecord(other, "TASK", json{{"id", "t-grace"}, {"title", "From Grace"}});
    // when the user signs in to it and chooses to merge
    device->signIn("grace@example.com", "other horse");
    device->signInWithInstructions("grace@example.com", "other horse", true);
    // then both hold both tasks
    EXPECT_EQ(device->taskRows(), sorted({*mine->id() + " Mine", "t-grace From Grace"}));
    EXPECT_EQ(service.recordIds(other, "TASK"), sorted({*mine->id(), "t-grace"}));
    EXPECT_EQ(device->user()->registeredUserId(), other);
}

// A sign-in the service refuses, or that cannot reach it, or whose answer cannot be
// read, is reported to the account screen and changes nothing.
TEST_F(AccountScenario, FailedSignInIsReportedAndChangesNothing)
{
    struct Case
    {
        const char* name;
        const char* password;
        bool serviceStopped;
        std::optional<test::ScriptedFault> fault;
        int times;
        std::string code;
        std::string message;
    };
    const Case cases[] = {
        {"bad credentials", "wrong horse", false, std::nullopt, 0, "INVALID_LOGIN",
         "The e-mail address or the password is not right."},
        {"stopped service", PASSWORD, true, std::nullopt, 0, platform::remote::faultCodes::messageSend,
         UserManager::NO_CONNECTION_MESSAGE},
        {"server error", PASSWORD, false, test::ScriptedFault::serverError(), 1,
         platform::remote::faultCodes::serverProcessing, "The sync service answered with HTTP status 500"},
        {"no status", PASSWORD, false, test::ScriptedFault::noStatus(), 1, platform::remote::faultCodes::invalidAnswer,
         "The sync service's answer has no valid status"},
        {"refused session twice", PASSWORD, false, test::ScriptedFault::duplicateSession(), 2,
         platform::remote::faultCodes::duplicateSession, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // given a device with sync on that was never linked
        auto device = newDevice();
        device->switchSync(true);
        service.clearRequests();
        for (int i = 0; i < c.times; ++i)
            service.script(*c.fault);
        if (c.serviceStopped)
            service.stop();
        // when the user signs in
        device->signIn(EMAIL, c.password);
        // then the screen hears why, and the user stays as it was
        ASSERT_EQ(device->signInErrors.size(), 1u);
        EXPECT_EQ(device->signInErrors.front().code, c.code);
        if (!c.message.empty()) {
            EXPECT_EQ(device->signInErrors.front().message, c.message);
        }
        EXPECT_FALSE(device->user()->isRegistered());
        EXPECT_EQ(device->userSaves, 0);
        EXPECT_EQ(device->column("SELECT isRegistered AS v FROM user"), (Strings{"0"}));
        EXPECT_EQ(device->count("sync_log"), 0u);
        device.reset();
        service.start();
    }
}

// When the local data cannot be made ready for the account (the backup before a merge
// or the wipe before a fresh start fails), the sign-in fails and the user stays as it
// was.
TEST_F(AccountScenario, LocalDataThatCannotBePreparedLeavesTheUserAsItWas)
{
    // given a device with a task, whose database has lost a table the preparation needs
    struct Case
    {
        const char* name;
        bool linkedBefore;
        const char* lostTable;
    };
    const Case cases[] = {{"merge", false, "recurrence_date"}, {"fresh start", true, "source"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = c.linkedBefore ? linkedDevice() : newDevice();
        device->switchSync(true);
        device->addTask("Mine");
        afterDebounce();
        const auto other = service.addAccount(std::string(c.name) + "@example.com", "other horse", "Other");
        device->query(std::string("DROP TABLE ") + c.lostTable);
        const int savesBefore = device->userSaves;
        // when the user signs in to an account and chooses to start fresh
        device->signInWithInstructions(std::string(c.name) + "@example.com", "other horse", false);
        // then the sign-in fails, the user is not stored with the new account, and the
        // local data is all there
        ASSERT_EQ(device->signInErrors.size(), 1u);
        EXPECT_EQ(device->userSaves, savesBefore);
        EXPECT_NE(device->user()->registeredUserId(), other);
        EXPECT_EQ(device->column("SELECT COALESCE(registeredUserId, 'none') AS v FROM user"),
                  (Strings{c.linkedBefore ? account : "none"}));
        EXPECT_EQ(device->count("task"), 1u);
    }
}

// A sign-in whose session the service refuses drops the session and tries once more
// at once, as every call does.
TEST_F(AccountScenario, RefusedSessionAtSignInIsRetriedOnce)
{
    // given a device with sync on, and a service that refuses the next session
    auto device = newDevice();
    device->switchSync(true);
    service.script(test::ScriptedFault::duplicateSession().on("signIn"));
    // when the user signs in
    device->signIn(EMAIL, PASSWORD);
    // then the second try links the device
    EXPECT_TRUE(device->signInErrors.empty());
    EXPECT_EQ(device->user()->registeredUserId(), account);
    EXPECT_EQ(operations(), (Strings{"signIn", "signIn", "pull"}));
}

// Unlinking keeps the local data, the name and the e-mail address, forgets the
// password and the account, and the account sync stops.
TEST_F(AccountScenario, UnlinkKeepsTheLocalDataAndStopsTheSync)
{
    // given a linked device
    auto device = linkedDevice();
    auto task = device->addTask("Buy milk");
    afterDebounce();
    // when the user unlinks it
    device->unlink();
    // then the stored user has no account and no password
    EXPECT_EQ(device->column("SELECT name || ' ' || email || ' ' || isRegistered || ' ' || "
                             "COALESCE(registeredUserId, 'none') || ' ' || COALESCE(password, 'none') AS v FROM user"),
              (Strings{"Ada ada@example.com 0 none none"}));
    EXPECT_FALSE(device->user()->isRegistered());
    EXPECT_EQ(device->userSaves, 2);
    // and later changes are logged but never sent
    service.clearRequests();
    auto later = device->addTask("Call mum");
    afterDebounce();
    loop.advance(SyncManager::PERIOD_MS);
    device->settle();
    device->syncNow();
    EXPECT_TRUE(operations().empty());
    EXPECT_EQ(device->taskRows(), sorted({*task->id() + " Buy milk", *later->id() + " Call mum"}));
    EXPECT_EQ(device->count("sync_log"), 1u);
}

// Starting fresh in another account while a pull of the old one is half way: the rest
// of the old pull writes nothing, its time is not kept, and the new account's first
// pull brings all of its items, old ones too.
TEST_F(AccountScenario, StartingFreshDuringAPullTakesNothingOfTheOldAccount)
{
    // given a linked device, another account with a task from before, and 23 projects
    // arriving in the first account
    auto device = linkedDevice();
    const auto other = service.addAccount("grace@example.com", "other horse", "Grace");
    service.putRecord(other, "TASK", json{{"id", "t-grace"}, {"title", "From Grace"}});
    service.advanceClock(std::chrono::minutes(1));
    for (int i = 0; i < 23; ++i)
        service.putRecord(account, "PROJECT", json{{"id", "p" + std::to_string(i)}, {"name", "Old account"}});
    service.advanceClock(std::chrono::minutes(1));
    device->signIn("grace@example.com", "other horse");
    ASSERT_EQ(device->accountWarnings.size(), 1u);
    // when the user chooses to start fresh while the first fetch of the pull is out
    bool chosen = false;
    auto chooseOnFetch = device->app().listen(events::SyncingEvent::RETRIEVE_PROJECTS, [&](platform::events::Event&) {
        if (std::exchange(chosen, true))
            return;
        events::RegisteredUserEvent choice(events::RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS);
        choice.user = std::make_shared<model::User>(*device->user());
        choice.user->setEmail("grace@example.com");
        choice.user->setPassword("other horse");
        choice.merge = false;
        device->app().dispatchEvent(choice);
    });
    device->syncNow();
    ASSERT_TRUE(chosen);
    // then the device holds the other account's data only, and the pull time is the
    // other account's
    EXPECT_EQ(device->user()->registeredUserId(), other);
    EXPECT_EQ(device->taskRows(), (Strings{"t-grace From Grace"}));
    EXPECT_EQ(device->count("project"), 0u);
    EXPECT_EQ(device->column("SELECT value AS v FROM preference WHERE id = 'syncedOn'"),
              (Strings{platform::date::toUtcText(service.clock())}));
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
    EXPECT_TRUE(device->popups.empty());
}

// Unlinking while a pull is half way: the rest of the pull stops quietly instead of
// going out without a password and showing a login error.
TEST_F(AccountScenario, UnlinkDuringAPullStopsItQuietly)
{
    // given a linked device and 23 projects arriving in the account
    auto device = linkedDevice();
    for (int i = 0; i < 23; ++i)
        service.putRecord(account, "PROJECT", json{{"id", "p" + std::to_string(i)}, {"name", "Garden"}});
    service.advanceClock(std::chrono::minutes(1));
    // when the user unlinks the device while the first fetch of the pull is out
    bool unlinked = false;
    auto unlinkOnFetch = device->app().listen(events::SyncingEvent::RETRIEVE_PROJECTS, [&](platform::events::Event&) {
        if (std::exchange(unlinked, true))
            return;
        events::RegisteredUserEvent remove(events::RegisteredUserEvent::REMOVE);
        remove.user = device->user();
        device->app().dispatchEvent(remove);
    });
    device->syncNow();
    ASSERT_TRUE(unlinked);
    // then no error is shown or recorded, and nothing more is fetched
    EXPECT_TRUE(device->popups.empty());
    EXPECT_TRUE(device->activity.empty());
    EXPECT_EQ(fetches(), (Strings{"PROJECT:10"}));
    EXPECT_FALSE(device->user()->isRegistered());
    EXPECT_EQ(device->engine().syncStatus(), Synchronization::SLEEPING);
}

} // namespace
} // namespace tivora::sync
