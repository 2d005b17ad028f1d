#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/Preferences.h"
#include "sync/SyncScenario.h"

namespace tivora::sync {
namespace {

using Strings = std::vector<std::string>;

class ShareScenario : public testing::SyncScenario
{
protected:
    // A device of a user without an account who has given a name and an address.
    std::unique_ptr<testing::SyncDevice> sharingDevice(const std::string& name, const std::string& email)
    {
        auto device = newDevice();
        device->shareAs(name, email);
        return device;
    }
    // A contact row, as the people picker leaves one.
    static void addContact(testing::SyncDevice& device, const std::string& id, const std::string& name,
                           const std::string& email)
    {
        device.query(
            "INSERT INTO contact (id, name, email, userId, version, createdOn, lastModifiedOn, isDirty) "
            "VALUES (:id, :name, :email, :user, :version, 0, 0, 1)",
            {{"id", id}, {"name", name}, {"email", email}, {"user", *device.user()->id()}, {"version", "v-" + id}});
    }
};

// Sharing needs no account: a task assigned to a contact goes through the share space
// to the device of the person with that contact's address, and a change made there
// comes back.
TEST_F(ShareScenario, SharedTaskTravelsWithoutAnAccount)
{
    // given Ada, who assigns a task to her contact Grace
    auto ada = sharingDevice("Ada", "ada@example.com");
    addContact(*ada, "c-grace", "Grace", "grace@example.com");
    auto task = ada->addTask("Call the plumber", "c-grace");
    const std::string id = *task->id();
    // when the debounce of the change runs out
    afterDebounce();
    // then the creation was pushed once, the task and its contact are in the share
    // space, and Ada's share log is empty
    EXPECT_EQ(pushSizes("sharePush"), (std::vector<std::size_t>{1}));
    ASSERT_TRUE(service.sharedRecord("TASK", id));
    EXPECT_TRUE(service.sharedRecord("CONTACT", "c-grace"));
    EXPECT_EQ(ada->count("sync_log_share"), 0u);
    EXPECT_EQ(ada->column("SELECT value AS v FROM preference WHERE id = 'syncShareEnabled'"), (Strings{"1"}));

    // when Grace, on her own device, switches sharing on
    auto grace = sharingDevice("Grace", "grace@example.com");
    grace->setPreference(data::Preferences::SYNC_SHARE_ENABLED, std::string("1"));
    // then she holds the task
    EXPECT_EQ(grace->taskRows(), (Strings{id + " Call the plumber"}));
    auto held = grace->get<business::TasksManager>().heldTask(id);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->title(), "Call the plumber");
    EXPECT_EQ(grace->count("sync_log_share"), 0u);

    // when Grace completes it and Ada syncs after her
    auto done = std::make_shared<model::Task>(*held);
    done->setIsDone(true);
    grace->saveTask(done);
    afterDebounce();
    service.advanceClock(std::chrono::minutes(1));
    ada->syncNow();
    // then Ada's task is done too, and neither used an account operation
    EXPECT_EQ(ada->column("SELECT isDone AS v FROM task"), (Strings{"1"}));
    for (const auto& operation : operations())
        EXPECT_TRUE(operation == "sharePush" || operation == "sharePull") << operation;
}

// A share pull answer whose tasks are no list ends the sharing sync as a fault: nothing
// is stored and the pull time stays, so the next sharing sync brings the task.
TEST_F(ShareScenario, SharePullAnswerOfTheWrongShapeKeepsThePullTime)
{
    // given a task Ada shared with Grace, and a share pull answer whose tasks are a text
    auto ada = sharingDevice("Ada", "ada@example.com");
    addContact(*ada, "c-grace", "Grace", "grace@example.com");
    const std::string id = *ada->addTask("Call the plumber", "c-grace")->id();
    afterDebounce();
    auto grace = sharingDevice("Grace", "grace@example.com");
    const auto before = grace->column("SELECT value AS v FROM preference WHERE id = 'syncedOn'");
    service.script(test::ScriptedFault::raw(200, nlohmann::json{{"status", "1"},
                                                                {"code", ""},
                                                                {"text", ""},
                                                                {"serverTime", "2025-03-07T14:10:00.000Z"},
                                                                {"tasks", id},
                                                                {"deleted", nlohmann::json::array()}}
                                                     .dump())
                       .on("sharePull"));
    // when Grace switches sharing on
    grace->setPreference(data::Preferences::SYNC_SHARE_ENABLED, std::string("1"));
    // then she holds nothing yet and her pull time has not moved
    EXPECT_EQ(grace->taskRows(), Strings{});
    EXPECT_EQ(grace->column("SELECT value AS v FROM preference WHERE id = 'syncedOn'"), before);
    ASSERT_TRUE(grace->engine().lastFault());
    EXPECT_EQ(grace->engine().lastFault()->message, "The sharePull answer's \"tasks\" is not a list");
    // when she syncs again
    grace->syncNow();
    // then the task arrives
    EXPECT_EQ(grace->taskRows(), (Strings{id + " Call the plumber"}));
}

} // namespace
} // namespace tivora::sync
