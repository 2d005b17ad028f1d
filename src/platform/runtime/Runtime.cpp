#include "platform/runtime/Runtime.h"

#include <cstdlib>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tivora::platform::runtime {

namespace {
namespace fs = std::filesystem;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path executableDirectory()
{
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

fs::path defaultHome()
{
    std::string home = environment("HOME");
    return home.empty() ? fs::current_path() : fs::path(home);
}

fs::path defaultStorage(const fs::path& home)
{
    std::string dataHome = environment("XDG_DATA_HOME");
    fs::path base = dataHome.empty() ? home / ".local" / "share" : fs::path(dataHome);
    return base / "Tivora";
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
    if (rest.empty() || rest.front() == '/')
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
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace tivora::platform::runtime
