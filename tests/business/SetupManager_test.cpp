#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "business/SetupManager.h"
#include "data/AsyncResultHandler.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/sql/Connection.h"
#include "platform/sql/ScriptDatabase.h"
#include "support/Answer.h"
#include "support/TemporaryFolder.h"

namespace tivora::business {
namespace {

namespace fs = std::filesystem;
using model::DatabaseSetup;
using platform::fields::Value;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An installation folder with the blueprint, a storage folder and a home folder, all
// fresh; the operating system as the test says.
class SetupManagerTest : public ::testing::Test
{
protected:
    SetupManagerTest()
    {
        fs::create_directories(blueprint().parent_path());
        auto fault = platform::sql::writeDatabaseFromScript(blueprint(), DatabaseSetup::blueprintSql());
        EXPECT_FALSE(fault);
    }

    fs::path blueprint() const { return folder.path() / "app" / DatabaseSetup::BLUEPRINT; }
    fs::path storage() const { return folder.path() / "storage"; }
    fs::path home() const { return folder.path() / "home"; }
    fs::path macFile() const { return home() / "Library/Application Support/Tivora" / DatabaseSetup::DB_NAME; }

    SetupResult check(const std::string& osName = "Linux")
    {
        platform::runtime::Runtime runtime(
            {folder.path() / "app", storage(), home(), osName, std::string("6.1.0"), std::nullopt});
        SetupManager manager(dispatcher, runtime, loop);
        return manager.checkSystem();
    }

    // Places a database made from a fixture script at `target`.
    void place(const fs::path& target, const std::string& fixture)
    {
        fs::create_directories(target.parent_path());
        auto script = readFile(fs::path(__FILE__).parent_path() / "fixtures" / (fixture + ".sql"));
        ASSERT_FALSE(platform::sql::writeDatabaseFromScript(target, script));
    }

    // The schema version as the returned service reads it.
    std::optional<Value> versionThrough(data::SQLService& service)
    {
        data::AsyncResultHandler<>::Token token(loop);
        auto answer = test::listen(token);
        service.executeWithResponder("SELECT value FROM preference WHERE id = 'version'", {},
                                     std::make_shared<data::AsyncResultHandler<>>(token));
        loop.runUntilIdle();
        if (!answer->result || !*answer->result)
            return std::nullopt;
        return (*answer->result)->front().at("value");
    }

    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher dispatcher;
    test::TemporaryFolder folder;
};

// First start: the blueprint is copied into place and used as it is, without a check.
TEST_F(SetupManagerTest, CopiesTheBlueprintOnTheFirstStart)
{
    SetupResult result = check();
    ASSERT_FALSE(result.error) << result.error->message;
    EXPECT_EQ(result.origin, SetupResult::Origin::Blueprint);
    EXPECT_EQ(result.file, storage() / "data" / "tivora.db");
    EXPECT_FALSE(result.check.versionBefore);
    // Page for page, past the header of the first page, which the service's open
    // marks for write-ahead logging.
    const std::string copied = readFile(result.file);
    const std::string shipped = readFile(blueprint());
    EXPECT_EQ(copied.size(), shipped.size());
    EXPECT_TRUE(copied.size() > 100 && copied.substr(100) == shipped.substr(100));
    ASSERT_TRUE(result.service);
    EXPECT_EQ(versionThrough(*result.service), Value{"5"});
    // Only the database itself is left in its folder, with the write-ahead log the open
    // service keeps beside it: no partial copy.
    for (const auto& entry : fs::directory_iterator(result.file.parent_path())) {
        const auto name = entry.path().filename().string();
        EXPECT_TRUE(name == "tivora.db" || name == "tivora.db-wal" || name == "tivora.db-shm") << name;
    }
}

// A log left beside a database file that is gone belongs to that file: the blueprint
// copied in its place must not read it as its own.
TEST_F(SetupManagerTest, ALogLeftByAVanishedFileIsNotReadIntoTheCopy)
{
    // given the log of another database, with commits of its own, where the file was
    const fs::path target = storage() / DatabaseSetup::DB_NAME;
    const fs::path other = folder.path() / "other.db";
    ASSERT_FALSE(platform::sql::writeDatabaseFromScript(other, DatabaseSetup::blueprintSql()));
    {
        platform::sql::Connection connection;
        ASSERT_FALSE(connection.open(other, {.mode = platform::sql::OpenMode::ReadWrite, .writeAheadLog = true}));
        ASSERT_TRUE(connection.execute("INSERT INTO tag (id, name) VALUES ('t1', 'stale')").ok());
        fs::create_directories(target.parent_path());
        fs::copy_file(other.string() + "-wal", target.string() + "-wal");
    }
    // when the app starts
    SetupResult result = check();
    // then the copy is the blueprint, whole
    ASSERT_FALSE(result.error) << result.error->message;
    ASSERT_TRUE(result.service);
    EXPECT_EQ(versionThrough(*result.service), Value{"5"});
    platform::sql::Connection reader;
    ASSERT_FALSE(reader.open(target, {.mode = platform::sql::OpenMode::ReadWrite}));
    auto tags = reader.execute("SELECT count(*) AS total FROM tag");
    ASSERT_TRUE(tags.ok());
    EXPECT_EQ(tags.value().data->front().at("total"), Value{std::int64_t{0}});
    auto integrity = reader.execute("PRAGMA integrity_check");
    ASSERT_TRUE(integrity.ok());
    EXPECT_EQ(integrity.value().data->front().at("integrity_check"), Value{"ok"});
}

// Later starts check the file: a current one is opened unchanged, an older one upgraded.
TEST_F(SetupManagerTest, ChecksAndUpgradesAnExistingFile)
{
    ASSERT_TRUE(check().service);
    std::string copied = readFile(storage() / DatabaseSetup::DB_NAME);
    SetupResult current = check();
    ASSERT_FALSE(current.error);
    EXPECT_EQ(current.origin, SetupResult::Origin::Existing);
    EXPECT_FALSE(current.check.upgraded);
    EXPECT_EQ(current.check.versionAfter, 5);
    EXPECT_TRUE(readFile(current.file) == copied);

    place(storage() / DatabaseSetup::DB_NAME, "database_v3");
    SetupResult upgraded = check();
    ASSERT_FALSE(upgraded.error) << upgraded.error->message;
    EXPECT_TRUE(upgraded.check.upgraded);
    EXPECT_EQ(upgraded.check.versionBefore, 3);
    ASSERT_TRUE(upgraded.service);
    EXPECT_EQ(versionThrough(*upgraded.service), Value{"5"});
}

// On a desktop Mac the file lives under the home folder; a file an older installation
// left in the storage folder is copied there, stays where it was, and is brought up to
// date on the same start.
TEST_F(SetupManagerTest, OnAMacTakesOverTheFileOfAnOlderInstallation)
{
    place(storage() / DatabaseSetup::DB_NAME, "database_v4");
    std::string older = readFile(storage() / DatabaseSetup::DB_NAME);
    SetupResult result = check("Mac OS 10.15");
    ASSERT_FALSE(result.error) << result.error->message;
    EXPECT_EQ(result.file, macFile());
    EXPECT_EQ(result.origin, SetupResult::Origin::OlderInstallation);
    EXPECT_EQ(result.check.versionBefore, 4);
    EXPECT_EQ(result.check.versionAfter, 5);
    EXPECT_TRUE(readFile(storage() / DatabaseSetup::DB_NAME) == older);
    result.service.reset();

    SetupResult next = check("Mac OS 10.15");
    ASSERT_FALSE(next.error);
    EXPECT_EQ(next.origin, SetupResult::Origin::Existing);
    EXPECT_FALSE(next.check.upgraded);
}

TEST_F(SetupManagerTest, OnAMacWithoutAnOlderFileCopiesTheBlueprint)
{
    SetupResult result = check("Mac OS 10.15");
    ASSERT_FALSE(result.error);
    EXPECT_EQ(result.file, macFile());
    EXPECT_EQ(result.origin, SetupResult::Origin::Blueprint);
    EXPECT_FALSE(fs::exists(storage() / DatabaseSetup::DB_NAME));
}

// A start that cannot give a usable database says so and gives no service; it creates
// no file and leaves an existing one as it was.
TEST_F(SetupManagerTest, ReportsAnUnusableDatabaseInsteadOfStartingOnIt)
{
    fs::remove(blueprint());
    SetupResult missing = check();
    ASSERT_TRUE(missing.error);
    EXPECT_EQ(missing.error->code, "NO_DATABASE");
    EXPECT_FALSE(missing.service);
    EXPECT_FALSE(fs::exists(storage() / DatabaseSetup::DB_NAME));

    fs::create_directories(storage() / "data");
    std::ofstream(storage() / DatabaseSetup::DB_NAME) << "not a database, just some text of some length";
    std::string garbage = readFile(storage() / DatabaseSetup::DB_NAME);
    SetupResult broken = check();
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->code, "SQLITE_NOTADB");
    EXPECT_FALSE(broken.service);
    EXPECT_TRUE(readFile(storage() / DatabaseSetup::DB_NAME) == garbage);
}

// A phone or tablet runtime names its system in its version text.
TEST_F(SetupManagerTest, TellsMobileRuntimesByTheirVersionText)
{
    struct Case
    {
        const char* version;
        bool mobile;
    };
    const Case cases[] = {{"AND 10,1,85,0", true},
                          {"IOS 10,1", true},
                          {"QNX 10,1", true},
                          {"6.1.0-18-amd64", false},
                          {"android 14", false}};
    for (const auto& c : cases) {
        platform::runtime::Runtime runtime(
            {folder.path(), storage(), home(), std::string("Linux"), std::string(c.version), std::nullopt});
        EXPECT_EQ(SetupManager(dispatcher, runtime, loop).isMobile, c.mobile) << c.version;
    }
}

} // namespace
} // namespace tivora::business
