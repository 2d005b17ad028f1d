#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/TivoraPhone.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/runtime/Runtime.h"
#include "platform/sql/ScriptDatabase.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/ComponentSystem.h"
#include "support/ManualMonitor.h"
#include "support/TemporaryFolder.h"
#include "support/ui/StageHarness.h"

namespace tivora::app::testing {

// The phone's root on a real stage at a density, with the installation's blueprint and
// an empty storage folder, the real maps and a virtual clock. `start` builds the root
// with `phone`, gives it its module factory and starts it.
class PhoneFixture
{
public:
    explicit PhoneFixture(int dpi = 160, QSize size = QSize()) : harness(dpi, size)
    {
        namespace fs = std::filesystem;
        fs::path blueprint = folder.path() / "app" / model::DatabaseSetup::BLUEPRINT;
        fs::create_directories(blueprint.parent_path());
        EXPECT_FALSE(platform::sql::writeDatabaseFromScript(blueprint, model::DatabaseSetup::blueprintSql()));
    }
    ~PhoneFixture()
    {
        harness.loop().runUntilIdle();
        components.reset();
        root.reset();
    }

    TivoraPhone& build(PhoneSettings phone = {})
    {
        ApplicationSettings settings;
        settings.syncUrl = syncUrl;
        settings.passwordKey = "000102030405060708090a0b0c0d0e0f";
        settings.monitors = [](std::int64_t) { return std::make_unique<test::ManualMonitor>(); };
        root = std::make_unique<TivoraPhone>(runtime, harness.loop(), std::move(settings), harness.application(),
                                             harness.stage(), std::move(phone));
        components = std::make_unique<platform::ui::ComponentSystem>(harness.stage(), root->styleSheet());
        root->setModuleFactory(*components);
        return *root;
    }
    TivoraPhone& start(PhoneSettings phone = {})
    {
        build(std::move(phone));
        EXPECT_FALSE(root->start().error);
        harness.loop().runUntilIdle();
        return *root;
    }
    Application& app() { return root->application(); }
    platform::ui::Stage& stage() { return harness.stage(); }

    // Where the sync service answers; by default a port that refuses every connection.
    std::string syncUrl = "http://127.0.0.1:9/";
    test::TemporaryFolder folder;
    ::tivora::testing::ui::StageHarness harness;
    platform::runtime::Runtime runtime{{folder.path() / "app", folder.path() / "storage", folder.path() / "home",
                                        std::string("Linux"), std::string("6.1.0"), harness.stage().dpi()}};
    std::unique_ptr<TivoraPhone> root;
    std::unique_ptr<platform::ui::ComponentSystem> components;
};

} // namespace tivora::app::testing
