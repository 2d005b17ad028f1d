/*
 * Puts the outcome of opening the database into one line and gathers the build's settings for the
 * app. Both ways of starting, with and without a window, use these two functions, so they report
 * and configure alike.
 */
#include "app/StartupText.h"

#include <filesystem>
#include <system_error>

#include "app/BuildSettings.h"
#include "sync/ServiceMonitor.h"

namespace tivora::app {

namespace {
std::string versionText(const std::optional<int>& version)
{
    return version ? std::to_string(*version) : std::string("(none)");
}
} // namespace

std::string describe(const business::SetupResult& result)
{
    using business::SetupResult;
    std::string file = result.file.string();
    if (result.error) {
        std::string text = "Cannot use the task database " + file + ": " + result.error->message;
        // A refused file is never written to; saying so tells the user nothing is lost.
        std::error_code ignored;
        // With an error code the check does not throw; if it fails it yields false, and the
        // sentence about the file is left out.
        if (std::filesystem::exists(result.file, ignored))
            text += ". The file was left as it is.";
        return text;
    }
    // The first two origins return their own text. An existing file leaves the switch, and the
    // lines below tell an upgrade from a plain opening.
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
    // From version 3 to 5 the text reads "Upgraded the task database from version 3 to version 5:
    // " and the path; a version that is not set appears as "(none)".
    if (result.check.upgraded)
        return "Upgraded the task database from version " + versionText(result.check.versionBefore) + " to version " +
               versionText(result.check.versionAfter) + ": " + file;
    return "Opened the current task database (version " + versionText(result.check.versionAfter) + "): " + file;
}

ApplicationSettings applicationSettings(platform::loop::RunLoop& loop)
{
    ApplicationSettings appSettings;
    appSettings.syncUrl = settings::syncUrl;
    appSettings.passwordKey = settings::passwordKey;
    appSettings.monitors = sync::reachabilityMonitor(loop, settings::pingHost);
    return appSettings;
}

} // namespace tivora::app
