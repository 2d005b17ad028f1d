#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "app/BuildSettings.h"
#include "app/CounterReport.h"
#include "business/SetupManager.h"
#include "platform/loop/BlockingRunLoop.h"
#include "platform/runtime/Runtime.h"
#include "shell/Application.h"
#include "sync/ServiceMonitor.h"
#include "sync/SyncManager.h"

namespace {

using tivora::business::SetupResult;

// The short notices of changes; nothing changes data before the screens exist, but a
// notice must never be lost silently.
class ConsoleNotices final : public tivora::shell::Notices
{
public:
    void show(const std::string& text) override { std::cout << text << "\n"; }
};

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
    if (result.error) {
        std::string text = "Cannot use the task database " + file + ": " + result.error->message;
        // A refused file is never written to; saying so tells the user nothing is lost.
        std::error_code ignored;
        if (std::filesystem::exists(result.file, ignored))
            text += ". The file was left as it is.";
        return text;
    }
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
    namespace settings = tivora::app::settings;
    tivora::shell::ApplicationSettings appSettings;
    appSettings.syncUrl = settings::syncUrl;
    appSettings.passwordKey = settings::passwordKey;
    appSettings.monitors = tivora::sync::reachabilityMonitor(loop, settings::pingHost);
    auto counters = std::make_shared<tivora::app::CounterReport>();
    tivora::shell::Application app(runtime, loop, std::move(appSettings), std::make_shared<ConsoleNotices>(), counters);

    const SetupResult& result = app.start();
    if (result.error) {
        std::cerr << "tivora: " << describe(result) << "\n";
        return 1;
    }
    std::cout << describe(result) << "\n";
    // Until the screens exist the app serves the start-up (the user, its preferences,
    // the counters and, when it is on, a first sync) and then ends.
    loop.runUntilIdle();
    std::cout << "Menu counters:\n";
    counters->write(std::cout);
    if (auto* engine = app.registry().find<tivora::sync::SyncManager>(); engine && engine->lastFault())
        std::cerr << "tivora: sync: " << engine->lastFault()->message << "\n";
    if (!counters->complete()) {
        std::cerr << "tivora: not every menu counter answered\n";
        return 1;
    }
    return 0;
}
