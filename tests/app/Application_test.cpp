#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Application.h"
#include "data/TaskDAO.h"
#include "events/TaskEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "model/vos/Task.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/sql/ScriptDatabase.h"
#include "shell/GlobalStateManager.h"
#include "support/FileQuery.h"
#include "support/ManualMonitor.h"
#include "support/RecordedCounters.h"
#include "support/RecordedNotices.h"
#include "support/TemporaryFolder.h"
#include "sync/UserManager.h"

namespace tivora::app {
namespace {

namespace fs = std::filesystem;
using model::DatabaseSetup;

// An installation with the blueprint, an empty storage folder, and the app built on
// them with a virtual clock and a reachability check the test controls. Each start is a
// new run of the app on the same folders.
class ApplicationTest : public ::testing::Test
{
protected:
    ApplicationTest()
    {
        fs::create_directories(blueprint().parent_path());
        EXPECT_FALSE(platform::sql::writeDatabaseFromScript(blueprint(), DatabaseSetup::blueprintSql()));
    }
    ~ApplicationTest() override { stop(); }

    fs::path blueprint() const { return folder.path() / "app" / DatabaseSetup::BLUEPRINT; }
    fs::path storage() const { return folder.path() / "storage"; }
    fs::path database() const { return storage() / DatabaseSetup::DB_NAME; }

    const business::SetupResult& start()
    {
        stop();
        notices = std::make_shared<test::RecordedNotices>();
        counters = std::make_shared<test::RecordedCounters>();
        monitors.clear();
        ApplicationSettings settings;
        settings.syncUrl = "http://127.0.0.1:9/";
        settings.passwordKey = "000102030405060708090a0b0c0d0e0f";
        settings.monitors = [this](std::int64_t) {
            auto monitor = std::make_unique<test::ManualMonitor>();
            monitors.push_back(monitor.get());
            return monitor;
        };
        app = std::make_unique<Application>(runtime, loop, std::move(settings), notices, counters);
        const auto& result = app->start();
        loop.runUntilIdle();
        return result;
    }
    void stop()
    {
        loop.runUntilIdle();
        app.reset();
    }

    // A database already in the storage folder, changed by `script`.
    void install(const std::string& script)
    {
        fs::create_directories(database().parent_path());
        ASSERT_FALSE(platform::sql::writeDatabaseFromScript(database(), DatabaseSetup::blueprintSql()));
        test::execFile(database(), script);
    }
    std::vector<std::string> column(const std::string& sql) { return test::queryColumn(database(), sql); }

    test::TemporaryFolder folder;
    platform::loop::ManualRunLoop loop;
    platform::runtime::Runtime runtime{
        {folder.path() / "app", storage(), folder.path() / "home", std::string("Linux"), std::string("6.1.0"), 160}};
    std::shared_ptr<test::RecordedNotices> notices;
    std::shared_ptr<test::RecordedCounters> counters;
    std::vector<test::ManualMonitor*> monitors;
    std::unique_ptr<Application> app;
};

// A first start makes the database, gives the user its own id everywhere, shows the
// main menu as the only entry of the history, loads the preferences and answers all
// eleven menu counters.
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
    std::vector<std::string> expected = {"today null",         "next null",  "waiting null",  "future null",
                                         "notifications null", "inbox null", "projects null", "backburner null",
                                         "contexts null",      "tags null",  "repeating null"};
    // Sections counted by two statements answer later than those counted by one.
    EXPECT_THAT(counters->answered, ::testing::UnorderedElementsAreArray(expected));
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
    EXPECT_EQ(counters->normal["inbox null"], 1);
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
    EXPECT_TRUE(counters->answered.empty());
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
