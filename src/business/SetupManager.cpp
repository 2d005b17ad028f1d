#include "business/SetupManager.h"

#include <system_error>
#include <unistd.h>

#include "model/constants/DatabaseSetup.h"

namespace tivora::business {

namespace {
namespace fs = std::filesystem;
using model::DatabaseSetup;
using platform::async::Fault;

bool mobileSystem(const std::string& version)
{
    for (const char* system : {"IOS", "QNX", "AND"})
        if (version.find(system) != std::string::npos)
            return true;
    return false;
}

// Copies through a file beside the target that is renamed into place once complete,
// so an interrupted copy never leaves a half database where the app looks for one.
std::optional<Fault> copyIntoPlace(const fs::path& source, const fs::path& target)
{
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error)
        return Fault{"COPY", error.message(), target.parent_path().string()};
    fs::path partial = target;
    partial += ".partial-" + std::to_string(::getpid());
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(partial, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        return Fault{"COPY", error.message(), source.string() + " -> " + target.string()};
    }
    return std::nullopt;
}
} // namespace

SetupManager::SetupManager(platform::events::EventDispatcher& dispatcher, const platform::runtime::Runtime& runtime,
                           platform::loop::RunLoop& loop)
    : isMobile(mobileSystem(runtime.osVersion())), dispatcher_(dispatcher), runtime_(runtime), loop_(loop)
{}

SetupResult SetupManager::checkSystem()
{
    SetupResult result;
    fs::path source = runtime_.applicationDirectory() / DatabaseSetup::BLUEPRINT;
    auto copyOrigin = SetupResult::Origin::Blueprint;
    if (runtime_.osName().find("Mac OS") != std::string::npos) {
        result.file = runtime_.homeDirectory() / "Library/Application Support/Tivora" / DatabaseSetup::DB_NAME;
        fs::path older = runtime_.storageDirectory() / DatabaseSetup::DB_NAME;
        if (!fs::exists(result.file) && fs::exists(older)) {
            source = older;
            copyOrigin = SetupResult::Origin::OlderInstallation;
        }
    } else {
        result.file = runtime_.storageDirectory() / DatabaseSetup::DB_NAME;
    }

    if (!fs::exists(result.file)) {
        // Without a source nothing is created: an empty file would never be replaced by
        // the blueprint on a later start.
        if (!fs::exists(source)) {
            result.error =
                Fault{"NO_DATABASE", "there is no database and no blueprint to create it from", source.string()};
            return result;
        }
        if (auto fault = copyIntoPlace(source, result.file)) {
            result.error = fault;
            return result;
        }
        result.origin = copyOrigin;
    }

    // The blueprint is current by construction; a file of an older installation may not be.
    if (result.origin != SetupResult::Origin::Blueprint) {
        BlueprintSchema blueprint(DatabaseSetup::blueprintSql());
        if (blueprint.error()) {
            result.error = blueprint.error();
            return result;
        }
        result.check = SchemaUpgrade(blueprint, currentVersion).checkVersion(result.file);
        if (result.check.error) {
            // A copy that cannot be used is taken back, so the next start copies afresh.
            if (result.origin == SetupResult::Origin::OlderInstallation) {
                std::error_code ignored;
                fs::remove(result.file, ignored);
            }
            result.error = result.check.error;
            return result;
        }
    }
    result.service = std::make_unique<data::SQLService>(loop_, result.file);
    return result;
}

} // namespace tivora::business
