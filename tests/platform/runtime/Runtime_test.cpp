/*
 * Checks where the runtime finds its folders, which device values it reports, which addresses
 * count as web addresses and how it opens one in the browser. The folder tests change environment
 * variables through a guard that puts them back, and build the Runtime only once the variables are
 * set. The browser tests replace PATH in the same way, so that a small script is started and
 * leaves its arguments in a file. The environment belongs to the whole process, so a value left
 * behind would reach later tests.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "support/TemporaryFolder.h"

namespace tivora::platform::runtime {
namespace {

namespace fs = std::filesystem;

// Sets or clears one environment variable for as long as it lives.
class ScopedEnvironment
{
public:
    // The old value is copied before the new one is set, since the text getenv points to may
    // change with the variable.
    ScopedEnvironment(std::string name, std::optional<std::string> value) : name_(std::move(name))
    {
        if (const char* current = std::getenv(name_.c_str()))
            previous_ = current;
        set(value);
    }
    ~ScopedEnvironment() { set(previous_); }
    // A second copy would restore the variable a second time, perhaps over a value set in between.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // No value removes the variable, while an empty string sets it to empty. The storage cases
    // need both, as "data home unset" and "data home empty".
    void set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name_.c_str(), value->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }

    std::string name_;
    // Empty when the variable was not set before, which makes the destructor remove it again.
    std::optional<std::string> previous_;
};

// One row of the table: what the environment says, what the options say, and the folder that must
// result. An absent environment value means the variable is removed, an absent option that it is
// left at its default.
struct StorageCase
{
    const char* what;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::optional<fs::path> givenHome;
    std::optional<fs::path> givenStorage;
    fs::path storage;
};

// The storage folder follows the desktop's data folder, else the home folder; a
// relative data folder is not one (it would move with the working folder).
TEST(Runtime, StorageFolderFromTheEnvironment)
{
    const std::vector<StorageCase> cases = {
        {"data home set", "/data/anna", "/home/anna", {}, {}, "/data/anna/Tivora"},
        {"data home unset", std::nullopt, "/home/anna", {}, {}, "/home/anna/.local/share/Tivora"},
        {"data home empty", "", "/home/anna", {}, {}, "/home/anna/.local/share/Tivora"},
        {"data home relative", "data", "/home/anna", {}, {}, "/home/anna/.local/share/Tivora"},
        {"home given", std::nullopt, "/home/anna", "/tmp/h", {}, "/tmp/h/.local/share/Tivora"},
        {"storage given", "/data/anna", "/home/anna", {}, "/tmp/s", "/tmp/s"},
    };
    for (const StorageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // given
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.xdgDataHome);
        // Both guards end with each pass of the loop, so no row sees the variables of the row
        // before.
        ScopedEnvironment home("HOME", c.home);
        RuntimeOptions options;
        options.homeDirectory = c.givenHome;
        options.storageDirectory = c.givenStorage;
        // when
        Runtime runtime(options);
        // then
        EXPECT_EQ(runtime.storageDirectory(), c.storage);
    }
}

TEST(Runtime, HomeFolderWithoutHomeIsTheAccountsHome)
{
    ScopedEnvironment dataHome("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment home("HOME", std::nullopt);
    // getpwuid gives null for a user id without an account entry, as can happen in a container.
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);

    Runtime runtime;

    EXPECT_EQ(runtime.homeDirectory(), fs::path(account->pw_dir));
    EXPECT_EQ(runtime.storageDirectory(), fs::path(account->pw_dir) / ".local" / "share" / "Tivora");
}

TEST(Runtime, DeviceValuesAndTheirOverrides)
{
    Runtime device;
    EXPECT_EQ(device.osName(), "Linux");
    EXPECT_FALSE(device.osVersion().empty());
    EXPECT_EQ(device.screenDpi(), 160);
    EXPECT_TRUE(device.applicationDirectory().is_absolute());
    EXPECT_TRUE(fs::exists(device.applicationDirectory()));

    RuntimeOptions options;
    // Overrides are reported as given: this folder need not exist on the machine running the test.
    options.applicationDirectory = "/Applications/Tivora";
    options.osName = "Mac OS 10.15.7";
    options.osVersion = "10.15.7";
    options.screenDpi = 240;
    Runtime mac(options);
    EXPECT_EQ(mac.osName(), "Mac OS 10.15.7");
    EXPECT_EQ(mac.osVersion(), "10.15.7");
    EXPECT_EQ(mac.screenDpi(), 240);
    EXPECT_EQ(mac.applicationDirectory(), fs::path("/Applications/Tivora"));
}

TEST(Runtime, WebAddresses)
{
    struct Case
    {
        // A std::string and not a C string, because the last address contains a zero byte. Its
        // length of 22 is given explicitly: 20 characters up to the slash, the zero and the x.
        // Without it the text would end at the slash and be a valid address.
        std::string address;
        bool web;
    };
    // An address passes with http or https at its very start, a host that is not empty once user
    // and port are set aside, and no space or control character. Shell characters as in $(reboot)
    // are allowed, since the address is handed on as one argument.
    const std::vector<Case> cases = {
        {"https://tivora.app/recover", true},
        {"http://example.com", true},
        {"https://example.com:8443/a/b?c=d&e=f#g", true},
        {"https://user@example.com/", true},
        {"http://127.0.0.1:8080/ping", true},
        {"https://[::1]/", true},
        {"https://example.com/$(reboot)", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:anna@example.com", false},
        {"-https://example.com", false},
        {" https://example.com", false},
        {"https://", false},
        {"http://", false},
        {"https:///path", false},
        {"https://?q=1", false},
        {"https://#top", false},
        {"https://user@/", false},
        {"https://:443/", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\ttab", false},
        {"https://example.com/\nline", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 22), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isWebAddress(c.address), c.web);
    }
}

// The system browser is stood in for by a script named like it, found on PATH.
class OpenUrlTest : public ::testing::Test
{
protected:
    // The script writes the number of its arguments and then the first one, each on a line, and
    // ends with the given code. It can rely only on what the shell itself offers, because PATH
    // holds nothing but this folder.
    void installBrowser(int exitCode)
    {
        fs::path script = folder.path() / "xdg-open";
        // The unnamed stream closes at the end of the statement, so the script is complete before
        // anything starts it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << record().string() << "\"\nexit "
                              << exitCode << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    // Exists only once the script has run, so its absence shows that no browser was started.
    fs::path record() const { return folder.path() / "arguments.txt"; }
    std::string recorded() const
    {
        std::ifstream in(record());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Must come before path, which is initialised from it. On the way out PATH is restored first
    // and the folder goes after.
    test::TemporaryFolder folder;
    ScopedEnvironment path{"PATH", folder.path().string()};
};

TEST_F(OpenUrlTest, HandsTheAddressOnAsOneArgument)
{
    installBrowser(0);
    // A shell would split this at the semicolon and the bar and run the parts in $( ) and
    // backquotes; arriving unchanged with a count of 1 shows that none interpreted it.
    const std::string address = "https://example.com/a?b=1&c=$(id);d=`id`|e>f";

    EXPECT_TRUE(Runtime().openUrl(address));

    EXPECT_EQ(recorded(), "1\n" + address + "\n");
}

TEST_F(OpenUrlTest, RefusedAddressesNeverReachTheBrowser)
{
    // The browser would succeed if started, so a false answer can only come from the address being
    // refused.
    installBrowser(0);

    EXPECT_FALSE(Runtime().openUrl("file:///etc/passwd"));
    EXPECT_FALSE(Runtime().openUrl("https://example.com/a b"));

    EXPECT_FALSE(fs::exists(record()));
}

TEST_F(OpenUrlTest, ReportsABrowserThatFailsOrIsMissing)
{
    installBrowser(3);
    EXPECT_FALSE(Runtime().openUrl("https://example.com"));
    // The script ran and recorded its arguments, so the failure reported above came from its exit
    // code 3.
    EXPECT_TRUE(fs::exists(record()));

    // With the script gone nothing on PATH has that name, as the guard hides any real browser
    // command.
    fs::remove(folder.path() / "xdg-open");
    EXPECT_FALSE(Runtime().openUrl("https://example.com"));
}

} // namespace
} // namespace tivora::platform::runtime
