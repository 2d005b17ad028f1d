#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "business/SetupManager.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/runtime/Runtime.h"

namespace {

using tivora::business::SetupResult;

void printUsage()
{
    std::cout << "Usage: tivora [--storage DIR]\n"
                 "  --storage DIR  keep the app's data under DIR instead of the user's data folder\n";
}

std::string versionText(const std::optional<int>& version)
{
    return version ? std::to_string(*version) : std::string("(none)");
}

// Which database the app opened, in one line.
std::string describe(const SetupResult& result)
{
    std::string file = result.file.string();
    if (result.error)
        return "Cannot use the task database " + file + ": " + result.error->message;
    switch (result.origin) {
    case SetupResult::Origin::Blueprint:
        return "Created the task database from the blueprint: " + file;
    case SetupResult::Origin::OlderInstallation:
        if (result.check.upgraded)
            return "Copied the task database of an older installation and upgraded it from version " +
                   versionText(result.check.versionBefore) + ": " + file;
        return "Copied the task database of an older installation: " + file;
    case SetupResult::Origin::Existing:
        break;
    }
    if (result.check.upgraded)
        return "Upgraded the task database from version " + versionText(result.check.versionBefore) + " to version " +
               versionText(result.check.versionAfter) + ": " + file;
    return "Opened the current task database (version " + versionText(result.check.versionAfter) + "): " + file;
}

} // namespace

int main(int argc, char** argv)
{
    using tivora::platform::runtime::Runtime;
    using tivora::platform::runtime::RuntimeOptions;

    RuntimeOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--storage") == 0 && i + 1 < argc) {
            options.storageDirectory = std::filesystem::path(argv[++i]);
        } else if (std::strcmp(argv[i], "--help") == 0) {
            printUsage();
            return 0;
        } else {
            std::cerr << "tivora: unknown argument " << argv[i] << "\n";
            printUsage();
            return 2;
        }
    }

    Runtime runtime(options);
    tivora::platform::loop::BlockingRunLoop loop;
    tivora::platform::events::EventDispatcher dispatcher;
    tivora::business::SetupManager setup(dispatcher, runtime, loop);
    SetupResult result = setup.checkSystem();
    if (result.error) {
        std::cerr << "tivora: " << describe(result) << "\n";
        return 1;
    }
    std::cout << describe(result) << "\n";
    // Let the service finish opening before the app, which has no screens yet, ends.
    loop.runUntilIdle();
    return 0;
}
