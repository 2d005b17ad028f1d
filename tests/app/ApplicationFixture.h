#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/sql/ScriptDatabase.h"
#include "shell/NavigationManager.h"
#include "support/FileQuery.h"
#include "support/ManualMonitor.h"
#include "support/RecordedNotices.h"
#include "support/TemporaryFolder.h"

namespace tivora::app::testing {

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

    const business::SetupResult& start(ScreenMaps screens = {})
    {
        stop();
        notices = std::make_shared<test::RecordedNotices>();
        monitors.clear();
        ApplicationSettings settings;
        settings.screenMaps = std::move(screens);
        settings.syncUrl = syncUrl;
        settings.passwordKey = "000102030405060708090a0b0c0d0e0f";
        settings.monitors = [this](std::int64_t) {
            auto monitor = std::make_unique<test::ManualMonitor>();
            monitors.push_back(monitor.get());
            return monitor;
        };
        app = std::make_unique<Application>(runtime, loop, std::move(settings), notices);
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
    shell::NavigationManager& menu() { return app->get<shell::NavigationManager>(); }
    const ui::MenuItem& menuRow(const std::string& section) { return *menu().menuItemsDictionary().at(section); }

    test::TemporaryFolder folder;
    platform::loop::ManualRunLoop loop;
    platform::runtime::Runtime runtime{
        {folder.path() / "app", storage(), folder.path() / "home", std::string("Linux"), std::string("6.1.0"), 160}};
    // Where the app's sync service answers: nowhere, unless a test serves one.
    std::string syncUrl = "http://127.0.0.1:9/";
    std::shared_ptr<test::RecordedNotices> notices;
    std::vector<test::ManualMonitor*> monitors;
    std::unique_ptr<Application> app;
};

} // namespace tivora::app::testing
