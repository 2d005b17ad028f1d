#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/UserStateEvent.h"
#include "sync/SyncScenario.h"

namespace tivora::sync {
namespace {

using Strings = std::vector<std::string>;

class UsersEventMapTest : public testing::SyncScenario
{
protected:
    std::unique_ptr<testing::SyncDevice> device =
        std::make_unique<testing::SyncDevice>(loop, service.baseAddress(), service.pingHost());
};

// The blueprint's user gets an id of its own at the first start, in the file too, and
// every row of its data follows.
TEST_F(UsersEventMapTest, FirstStartGivesTheUserItsOwnIdInTheFile)
{
    // given the blueprint's user with a task of its own
    device->query("INSERT INTO task (id, title, userId, createdOn, lastModifiedOn) VALUES ('t1', 'Old', '1', 0, 0)");
    // when the device starts
    device->start();
    // then the user row and the task carry the new id
    const std::string id = device->user()->id().value_or("");
    EXPECT_NE(id, "1");
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(device->column("SELECT id AS v FROM user"), (Strings{id}));
    EXPECT_EQ(device->column("SELECT userId AS v FROM task"), (Strings{id}));
}

// A saved user is stored with its password enciphered; the result is announced once
// the account manager holds what was stored.
TEST_F(UsersEventMapTest, SaveStoresTheUserThenAnnouncesTheResult)
{
    // given a started device, and a listener that reads the held user on the result
    device->start();
    std::vector<std::string> namesOnResult;
    auto listening = device->app().listen(events::UserStateEvent::UPDATE_RESULT, [&](platform::events::Event&) {
        namesOnResult.push_back(device->user()->name().value_or(""));
    });
    // when the sharing form saves a name and an address
    device->shareAs("Ada", "ada@example.com");
    // then
    EXPECT_EQ(namesOnResult, (Strings{"Ada"}));
    EXPECT_EQ(device->column("SELECT name || ' ' || email AS v FROM user"), (Strings{"Ada ada@example.com"}));
    EXPECT_TRUE(device->userSaveErrors.empty());
}

// A user row that cannot be written is reported, and the held user stays as it was.
TEST_F(UsersEventMapTest, FailedSaveIsReportedAndChangesNothing)
{
    // given a started device whose user row cannot be written
    device->start();
    device->query("CREATE TRIGGER locked BEFORE UPDATE ON user BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // when the sharing form saves a name
    device->shareAs("Ada", "ada@example.com");
    // then
    EXPECT_EQ(device->userSaveErrors.size(), 1u);
    EXPECT_EQ(device->userSaves, 0);
    EXPECT_EQ(device->user()->name(), std::nullopt);
    EXPECT_EQ(device->column("SELECT COALESCE(name, 'none') AS v FROM user"), (Strings{"none"}));
}

} // namespace
} // namespace tivora::sync
