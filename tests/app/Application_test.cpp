#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/ApplicationFixture.h"
#include "data/TaskDAO.h"
#include "events/TaskEvent.h"
#include "model/vos/Task.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"
#include "sync/UserManager.h"

namespace tivora::app {
namespace {

namespace fs = std::filesystem;
using testing::ApplicationTest;

// A first start makes the database, gives the user its own id everywhere, shows the
// main menu as the only entry of the history, loads the preferences and answers all
// eleven menu counters into the menu model.
TEST_F(ApplicationTest, FirstStartBringsTheDataSideUp)
{
    const auto& result = start();

    ASSERT_FALSE(result.error);
    EXPECT_EQ(result.origin, business::SetupResult::Origin::Blueprint);
    const auto& user = app->get<sync::UserManager>().user();
    ASSERT_TRUE(user);
    ASSERT_TRUE(user->id());
    EXPECT_NE(*user->id(), "1");
    EXPECT_EQ(column("SELECT id FROM user"), std::vector<std::string>{*user->id()});
    auto& state = app->get<shell::GlobalStateManager>();
    ASSERT_TRUE(state.currentSection());
    EXPECT_EQ(state.currentSection()->id(), std::optional<std::string>("main-view"));
    EXPECT_EQ(state.history().size(), 1u);
    EXPECT_TRUE(state.exitApplicationOnBackKey());
    EXPECT_EQ(column("SELECT userId FROM preference WHERE id = 'firstUsedOn'"), std::vector<std::string>{*user->id()});
    EXPECT_EQ(menu().answerCount(), 11u);
    for (const auto& row : *menu().menuItems())
        EXPECT_EQ(row->count() + row->countAlert(), 0u) << row->id();
    EXPECT_TRUE(monitors.empty()) << "a user without an account and without sharing never syncs";
}

// What a run writes is what the next run counts, and the user keeps its id.
TEST_F(ApplicationTest, NextStartCountsWhatTheLastRunAdded)
{
    start();
    const auto userId = *app->get<sync::UserManager>().user()->id();
    auto task = std::make_shared<model::Task>();
    task->setTitle("Buy milk");
    events::TaskEvent add(events::TaskEvent::ADD, task);
    app->dispatcher().dispatchEvent(add);
    loop.runUntilIdle();

    const auto& result = start();

    ASSERT_FALSE(result.error);
    EXPECT_EQ(result.origin, business::SetupResult::Origin::Existing);
    EXPECT_EQ(app->get<sync::UserManager>().user()->id(), std::optional<std::string>(userId));
    EXPECT_EQ(menuRow("inbox").count(), 1u);
    EXPECT_EQ(column("SELECT userId FROM task"), std::vector<std::string>{userId});
}

// A file that is no database stops the start before anything is built.
TEST_F(ApplicationTest, UnusableDatabaseBuildsNothing)
{
    fs::create_directories(database().parent_path());
    {
        std::ofstream out(database(), std::ios::binary);
        out << "not a database, just text that is long enough to be read as a header";
    }

    const auto& result = start();

    ASSERT_TRUE(result.error);
    EXPECT_EQ(app->registry().find<data::TaskDAO>(), nullptr);
    EXPECT_EQ(app->registry().find<shell::NavigationManager>(), nullptr);
}

// The sync engine starts on an account with sync on, or with sharing on.
struct EngineCase
{
    const char* name;
    bool registered;
    const char* syncEnabled;
    const char* shareEnabled;
    bool checksTheService;
};

void PrintTo(const EngineCase& c, std::ostream* out)
{
    *out << c.name;
}

class ApplicationEngineTest : public ApplicationTest, public ::testing::WithParamInterface<EngineCase>
{};

TEST_P(ApplicationEngineTest, StartsTheSyncEngineOnlyWhenASyncIsOn)
{
    const auto& c = GetParam();
    install(std::string("UPDATE user SET id = 'u1', isRegistered = ") + (c.registered ? "1" : "0") +
            ", email = 'ada@example.com';"
            "INSERT INTO preference (id, value, userId) VALUES ('syncEnabled', '" +
            c.syncEnabled + "', 'u1'), ('syncShareEnabled', '" + c.shareEnabled + "', 'u1');");

    start();

    ASSERT_EQ(monitors.size(), c.checksTheService ? 1u : 0u);
    if (c.checksTheService) {
        EXPECT_TRUE(monitors.front()->started);
    }
}

INSTANTIATE_TEST_SUITE_P(Users, ApplicationEngineTest,
                         ::testing::Values(EngineCase{"AccountWithSyncOn", true, "1", "0", true},
                                           EngineCase{"AccountWithSyncOff", true, "0", "0", false},
                                           EngineCase{"NoAccountSyncOn", false, "1", "0", false},
                                           EngineCase{"NoAccountSharing", false, "0", "1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tivora::app
