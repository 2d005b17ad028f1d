#include "platform/runtime/Runtime.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <spawn.h>
#include <string_view>
#include <unistd.h>

#include <sys/utsname.h>
#include <sys/wait.h>

extern char** environ;

namespace tivora::platform::runtime {

namespace {
namespace fs = std::filesystem;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The working folder, or the root when it is gone: neither lookup may throw.
fs::path workingFolder()
{
    std::error_code error;
    fs::path here = fs::current_path(error);
    return error ? fs::path("/") : here;
}

fs::path executableDirectory()
{
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? workingFolder() : self.parent_path();
}

// $HOME, else the home folder of the account the process runs as.
fs::path defaultHome()
{
    std::string home = environment("HOME");
    if (!home.empty())
        return home;
    passwd entry{};
    passwd* found = nullptr;
    std::string buffer(16384, '\0');
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] != '\0')
        return fs::path(found->pw_dir);
    return workingFolder();
}

fs::path defaultStorage(const fs::path& home)
{
    // A relative $XDG_DATA_HOME is to be ignored: the data would follow the folder
    // the app happened to be started from.
    fs::path dataHome = environment("XDG_DATA_HOME");
    fs::path base = dataHome.is_absolute() ? dataHome : home / ".local" / "share";
    return base / "Tivora";
}

// The host of an address after its scheme: what stands before the path, query or
// fragment, less any user part and port.
std::string_view hostOf(std::string_view rest)
{
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (!authority.empty() && authority.front() == '[')
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

struct System
{
    std::string name;
    std::string version;
};

System readSystem()
{
    utsname info{};
    if (uname(&info) != 0)
        return {"Linux", ""};
    return {info.sysname, info.release};
}
} // namespace

Runtime::Runtime(RuntimeOptions options)
{
    System system = readSystem();
    applicationDirectory_ = options.applicationDirectory.value_or(executableDirectory());
    homeDirectory_ = options.homeDirectory.value_or(defaultHome());
    storageDirectory_ = options.storageDirectory.value_or(defaultStorage(homeDirectory_));
    osName_ = options.osName.value_or(system.name);
    osVersion_ = options.osVersion.value_or(system.version);
    screenDpi_ = options.screenDpi.value_or(160);
}

bool isWebAddress(const std::string& address)
{
    std::string_view rest;
    if (address.rfind("https://", 0) == 0)
        rest = std::string_view(address).substr(8);
    else if (address.rfind("http://", 0) == 0)
        rest = std::string_view(address).substr(7);
    else
        return false;
    if (hostOf(rest).empty())
        return false;
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return false;
    return true;
}

bool Runtime::openUrl(const std::string& address) const
{
    if (!isWebAddress(address))
        return false;
    // Started without a shell, so the address stays one argument whatever it holds.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace tivora::platform::runtime
