#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/sql/Connection.h"
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

namespace tivora::app {
namespace {

namespace fs = std::filesystem;
using platform::sql::Connection;

const fs::path executable = TIVORA_EXECUTABLE;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        names.insert(entry.path().filename().string());
    return names;
}

// A storage folder as the app leaves it, and the database file in it.
struct Storage
{
    fs::path folder;
    fs::path data() const { return folder / "data"; }
    fs::path file() const { return data() / "tivora.db"; }

    void run(const std::string& sql) const
    {
        Connection connection;
        ASSERT_FALSE(connection.open(file(), {platform::sql::OpenMode::ReadWrite}));
        auto outcome = connection.execute(sql);
        ASSERT_TRUE(outcome.ok()) << outcome.fault().message;
    }
};

// What of the storage has no write permission; root writes whatever a mode says, so
// those cases run the app as a user held to modes.
enum class ReadOnly { Nothing, File, Folder };

// One way a database file can be unusable, and what the app must answer. The message
// follows "Cannot use the task database <file>: "; "{folder}" stands for the file's folder.
struct StorageCase
{
    const char* name;
    // Turns a used database into the case.
    std::function<void(const Storage&)> prepare;
    const char* message;
    ReadOnly readOnly = ReadOnly::Nothing;
    // Another connection holds the file's lock while the app starts.
    bool locked = false;
};

void PrintTo(const StorageCase& c, std::ostream* os)
{
    *os << c.name;
}

void change(const Storage& storage, const std::string& sql)
{
    storage.run(sql);
}

void replaceFile(const Storage& storage, const std::string& content)
{
    std::ofstream(storage.file(), std::ios::binary | std::ios::trunc) << content;
}

const StorageCase storageCases[] = {
    {"ReadOnlyFile", nullptr, "the file is read-only, so no change made in the app could be saved", ReadOnly::File},
    {"ReadOnlyFolder", nullptr,
     "its folder {folder} does not let the app write beside the file, so no change made in the app could be saved",
     ReadOnly::Folder},
    {"TaskTableDropped", [](const Storage& s) { change(s, "DROP TABLE task"); }, "the table task is missing"},
    {"ColumnDropped", [](const Storage& s) { change(s, "ALTER TABLE task DROP COLUMN description"); },
     "the column task.description is missing"},
    {"NewerVersion", [](const Storage& s) { change(s, "UPDATE preference SET value = 6 WHERE id = 'version'"); },
     "a newer version of the app made it (schema version 6; this version knows versions up to 5)"},
    {"VersionRowMissing", [](const Storage& s) { change(s, "DELETE FROM preference WHERE id = 'version'"); },
     "it holds no schema version (its preference \"version\" is missing)"},
    {"VersionNotANumber",
     [](const Storage& s) { change(s, "UPDATE preference SET value = 'five' WHERE id = 'version'"); },
     "its schema version \"five\" is not a number"},
    {"Garbage", [](const Storage& s) { replaceFile(s, std::string(4096, 'x')); }, "file is not a database"},
    {"Truncated", [](const Storage& s) { replaceFile(s, readFile(s.file()).substr(0, 3000)); },
     "database disk image is malformed"},
    {"Empty", [](const Storage& s) { replaceFile(s, ""); }, "no such table: preference"},
    {"Locked", nullptr, "database is locked", ReadOnly::Nothing, true},
    {"DirectoryInItsPlace",
     [](const Storage& s) {
         fs::remove(s.file());
         fs::create_directory(s.file());
     },
     "unable to open database file"},
};

// A database file the app was started on once, as a user's would be.
class StartupTest : public ::testing::TestWithParam<StorageCase>
{
protected:
    static void SetUpTestSuite()
    {
        used_ = new test::TemporaryFolder;
        auto first = test::runProgram(executable, {"--counters", "--storage", (used_->path() / "storage").string()},
                                      used_->path());
        ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
    }
    static void TearDownTestSuite()
    {
        delete used_;
        used_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(used_, nullptr);
        fs::copy(used_->path() / "storage", storage.folder, fs::copy_options::recursive);
    }
    void TearDown() override
    {
        // Writable again, so the folder can be removed whoever runs the test.
        std::error_code ignored;
        fs::permissions(storage.data(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }

    test::ProgramRun start(std::optional<test::SystemUser> user = std::nullopt)
    {
        return test::runProgram(executable, {"--counters", "--storage", storage.folder.string()}, scratch.path(), user);
    }

    static test::TemporaryFolder* used_;
    test::TemporaryFolder scratch;
    test::TemporaryFolder folder;
    Storage storage{folder.path() / "storage"};
};

test::TemporaryFolder* StartupTest::used_ = nullptr;

// The control case: a used database starts again, and the counters come.
TEST_F(StartupTest, AUsedDatabaseStartsAgain)
{
    auto run = start();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Opened the current task database (version 5): " + storage.file().string()),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Menu counters:\n  INBOX 0\n  TODAY 0\n"), std::string::npos) << run.out;
}

// A file the app cannot work on: the app says which file and why, exits with 1, and
// leaves the file, and the folder it is in, exactly as they were.
TEST_P(StartupTest, RefusesTheFileAndLeavesItAsItWas)
{
    // given the case's file
    const auto& c = GetParam();
    if (c.prepare)
        c.prepare(storage);
    std::optional<test::SystemUser> user;
    if (c.readOnly != ReadOnly::Nothing) {
        user = test::userHeldToModes();
        const fs::path target = c.readOnly == ReadOnly::File ? storage.file() : storage.data();
        if (user) {
            test::handOver(folder.path(), *user);
            fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        }
        if (!user || !test::readOnlyFor(target, *user) || !test::mayRun(executable, *user))
            GTEST_SKIP() << "no user here is held to file modes (under root, switching to \"nobody\" failed, it "
                            "may still write "
                         << target << " or it may not run " << executable << "): this case cannot be shown";
    }
    const std::string before = fs::is_regular_file(storage.file()) ? readFile(storage.file()) : "(no file)";
    const auto namesBefore = namesIn(storage.data());
    // Taken after the file was read: closing any descriptor of a file drops the
    // process's locks on it.
    std::unique_ptr<Connection> holder;
    if (c.locked) {
        holder = std::make_unique<Connection>();
        ASSERT_FALSE(holder->open(storage.file(), {platform::sql::OpenMode::ReadWrite}));
        ASSERT_TRUE(holder->execute("BEGIN EXCLUSIVE").ok());
    }
    // when the app starts on it
    auto run = start(user);
    holder.reset();
    // then
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    std::string message = c.message;
    if (auto at = message.find("{folder}"); at != std::string::npos)
        message.replace(at, 8, storage.data().string());
    EXPECT_NE(run.err.find("Cannot use the task database " + storage.file().string() + ": " + message),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("The file was left as it is."), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Menu counters"), std::string::npos) << run.out;
    EXPECT_TRUE((fs::is_regular_file(storage.file()) ? readFile(storage.file()) : "(no file)") == before);
    EXPECT_EQ(namesIn(storage.data()), namesBefore);
}

INSTANTIATE_TEST_SUITE_P(StorageCases, StartupTest, ::testing::ValuesIn(storageCases),
                         [](const ::testing::TestParamInfo<StorageCase>& info) { return info.param.name; });

} // namespace
} // namespace tivora::app
